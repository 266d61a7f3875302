#pragma once
// The text of a system error code, for log lines.

#include <string>

#include "win32/types.h"

namespace quelvoutils {

// The code in hexadecimal with what it means when the library knows it, e.g.
// "0x00000005 (Access is denied.)"; the hexadecimal code alone otherwise.
std::wstring errorCodeAsString(DWORD code);

}  // namespace quelvoutils
