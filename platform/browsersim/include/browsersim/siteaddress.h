#pragma once
// The parts of a web address that the browser stand-ins look at.

#include <string>
#include <string_view>

namespace browsersim {

// The host of an http or https address in lower case, without user information and
// port; empty for any other text.
std::string HostOf(std::string_view url);

// Whether the text is an http or https address (the scheme's letters in any case).
bool IsWebAddress(std::string_view url);

// The address without its query and fragment.
std::string_view WithoutQuery(std::string_view url);

}  // namespace browsersim
