#pragma once
// Readable texts for the journal's lines.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "win32/journalarguments.h"
#include "win32/types.h"

namespace win32 {

struct FlagName {
    std::uint32_t flag;
    const char* name;
};

std::string Utf8(std::wstring_view text);
// "null", or the handle in hexadecimal ("0x10010").
std::string HandleText(const void* handle);
std::string HexText(std::uint64_t value);
// The text in double quotes, with quotes, backslashes and line breaks escaped; "null".
std::string QuotedText(const wchar_t* text);
std::string QuotedText(std::wstring_view text);
std::string BoolText(bool value);
// The names of the flags set, joined by "|", with any bits left over in hexadecimal;
// "0" for none.
std::string FlagsText(std::uint32_t value, std::span<const FlagName> names);
// The name of the value, or the value itself in decimal.
std::string NameText(std::int64_t value, std::span<const FlagName> names);
std::string RectText(const RECT& rect);

}  // namespace win32
