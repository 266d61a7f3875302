#pragma once
// Readable texts for the journal's lines.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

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

// Whole numbers, which the journal writes in decimal; characters and booleans are none.
template <class Number>
concept WholeNumber = std::integral<Number> && sizeof(Number) > 1 && !std::same_as<Number, wchar_t> &&
                      !std::same_as<Number, char16_t> && !std::same_as<Number, char32_t>;

// The most room a part takes: a text its length, a whole number its sign and digits.
inline std::size_t PartRoom(std::string_view text) { return text.size(); }
template <WholeNumber Number>
constexpr std::size_t PartRoom(Number) {
    return 20;
}

inline void AppendPart(std::string& out, std::string_view text) { out += text; }

template <WholeNumber Number>
void AppendPart(std::string& out, Number value) {
    char digits[24];
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

// The parts joined by ", ": texts as they are, whole numbers in decimal.
template <class... Parts>
std::string Arguments(const Parts&... parts) {
    std::string out;
    out.reserve((PartRoom(parts) + ... + 0) + 2 * sizeof...(parts));
    const char* separator = "";
    ((out += separator, AppendPart(out, parts), separator = ", "), ...);
    return out;
}

}  // namespace win32
