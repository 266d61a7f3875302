#pragma once
// The key of the docked window's hot key (with Ctrl and Shift), from the configuration's
// "DockedWindowHotKey": a virtual-key code in hexadecimal.

#include <string_view>

#include "win32/types.h"

// The code the text gives (blanks first, an optional "0x", hexadecimal digits up to the
// first other character), when it is a key, 0x01 to 0xFE; 0xBF (VK_OEM_2, the "/" key)
// for any other text, the empty one, "0" and one that is no number included.
UINT DockHotKeyFromText(std::wstring_view text);
