#pragma once
// How values are written in the journal.

#include <string>
#include <string_view>

#include "win32/types.h"

namespace pluginutils {

std::string QuotedText(std::wstring_view text);  // "HubWindow", UTF-8
std::string QuotedText(std::string_view text);
std::string HandleText(const void* handle);  // 0x10010, or null
std::string RectText(const RECT& rect);      // {left, top, right, bottom}
std::string BoolText(bool value);            // true or false

}  // namespace pluginutils
