#pragma once
// How values are written in the task-bar journal.

#include <string>
#include <string_view>

#include "com/hresult.h"

namespace com {

std::string HandleText(const void* handle);   // 0x10010, or null
std::string QuotedText(const wchar_t* text);  // "text" in UTF-8, or null
// S_OK, E_FAIL, E_INVALIDARG, E_UNEXPECTED, E_NOTIMPL, or the code in hexadecimal.
std::string ResultText(HRESULT result);

}  // namespace com
