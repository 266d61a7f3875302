#pragma once
// Text helpers of the client utility library.

#include <string_view>

namespace quelvoutils {

// Whether the two texts are equal when the case of the ASCII letters A-Z is ignored;
// every other character must match exactly. Never depends on the process locale.
bool caseInsensitiveStringEquals(std::wstring_view left, std::wstring_view right);

}  // namespace quelvoutils
