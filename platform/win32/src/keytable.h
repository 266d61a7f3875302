#pragma once
// The keys the stand-in knows: their scan codes (a US keyboard's) and their names.

#include <optional>
#include <string>

#include "win32/types.h"

namespace win32 {

std::optional<UINT> ScanCodeOfKey(UINT key);
std::optional<UINT> KeyOfScanCode(UINT scanCode);
// "VK_DOWN", "E", "7", or the key in hexadecimal.
std::string KeyName(UINT key);

}  // namespace win32
