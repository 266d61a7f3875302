#pragma once
// Text helpers of the client utility library.

#include <string_view>

namespace quelvoutils {

// Whether the two texts are equal when the case of the ASCII letters A-Z is ignored;
// every other character must match exactly. Never depends on the process locale.
bool caseInsensitiveStringEquals(std::wstring_view left, std::wstring_view right);

// A configuration text as a boolean: "true" and "false", the ASCII letters compared
// without regard to case, give true and false; any other text gives `defaultValue`.
bool toBool(std::wstring_view text, bool defaultValue);

}  // namespace quelvoutils
