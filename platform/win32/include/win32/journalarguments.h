#pragma once
// How the stand-ins join the arguments of a call they record in their journals: the
// parts separated by ", ", texts as they are, whole numbers in decimal.

#include <charconv>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace win32 {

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

// The parts joined by ", ".
template <class... Parts>
std::string Arguments(const Parts&... parts) {
    std::string out;
    out.reserve((PartRoom(parts) + ... + 0) + 2 * sizeof...(parts));
    const char* separator = "";
    ((out += separator, AppendPart(out, parts), separator = ", "), ...);
    return out;
}

}  // namespace win32
