#pragma once
// The list of remembered origins as the configuration value "BrowserCookieUrls" holds
// it: each origin followed by "+".

#include <set>
#include <string>
#include <string_view>

// Each origin in the set's order followed by "+", without blanks at either end. Empty
// for no origin.
std::string CookieUrlsText(const std::set<std::string>& origins);

// The origins of a stored list (its pieces between the "+", as they are).
std::set<std::string> ParseCookieUrls(std::string_view text);
