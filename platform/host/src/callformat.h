#pragma once
// How the simulated host writes the arguments of a call into its journal.

#include <charconv>
#include <concepts>
#include <iterator>
#include <string>
#include <string_view>

#include "win32/types.h"

namespace host::sim {

// The text in double quotes (UTF-8), or null.
std::string Quoted(const wchar_t* text);
// A handle as 0x... in hexadecimal, or null.
std::string Handle(const void* handle);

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

// The parts separated by ", ": texts as they are, whole numbers in decimal.
template <class... Parts>
std::string Join(const Parts&... parts) {
    std::string out;
    out.reserve((PartRoom(parts) + ... + 0) + 2 * sizeof...(parts));
    const char* separator = "";
    ((out += separator, AppendPart(out, parts), separator = ", "), ...);
    return out;
}

}  // namespace host::sim
