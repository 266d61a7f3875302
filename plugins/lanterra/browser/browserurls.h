#pragma once
// The browser controller's view of the addresses it is sent to: the origin it remembers
// for each (so that its cookies can be deleted later), the stored list of origins, and
// the part of an address that a log line may show. Pure functions over texts.

#include <set>
#include <string>
#include <string_view>

// The scheme, "://", host and port of the address exactly as written, without user
// information, path, query or fragment: the text up to the first "/", "?" or "#" after
// "://". An address without "://" gives the text before its first "/" from the third
// character on.
std::string OriginOfUrl(std::string_view url);

// Whether the origin can be kept in the stored list, whose items end with "+": an origin
// that holds a "+" itself cannot.
bool IsStorableOrigin(std::string_view origin);

// The stored list: each origin in the set's order followed by "+", without blanks at
// either end. Empty for no origin.
std::string CookieUrlsText(const std::set<std::string>& origins);

// The origins of a stored list (its pieces between the "+", as they are).
std::set<std::string> ParseCookieUrls(std::string_view text);

// What a log line shows of an address: its scheme, host and port ("https://host:8443");
// for a text without "://" its scheme and ":" ("about:"), or nothing when it has none.
// Queries and paths may carry codes and tokens, and logs leave the machine.
std::string UrlForLog(std::string_view url);
std::wstring UrlForLog(std::wstring_view url);
