#pragma once
// Erasing plain copies of secrets (passwords, credentials from a command line).

#include <string>

namespace quelvoutils {

// Overwrites every character the string's buffer holds, up to its capacity, with zeros
// in a way the compiler does not drop, then empties the string.
void secureEraseString(std::string& text);
void secureEraseString(std::wstring& text);

}  // namespace quelvoutils
