/*
 * Turns strings, handles, rectangles and flags into the short narrow text used in journal entries;
 * the functions share no state, and each returns a new string.
 */
#include "journaltext.h"

#include <charconv>
#include <cstdint>
#include <iterator>

#include "plekcoreutils/stringutils.h"

namespace pluginutils {

std::string QuotedText(std::wstring_view text) { return QuotedText(PlekCoreUtils::toString(text)); }

std::string QuotedText(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string HandleText(const void* handle) {
    if (handle == nullptr) {
        return "null";
    }
    // Two characters for the prefix and two hex digits per byte, so 18 in a 64-bit process.
    // to_chars adds no terminator, which is why the string is cut at the pointer it returns.
    char text[2 + 2 * sizeof(std::uintptr_t)] = {'0', 'x'};
    return std::string(
        text, std::to_chars(text + 2, std::end(text), reinterpret_cast<std::uintptr_t>(handle), 16).ptr);
}

std::string RectText(const RECT& rect) {
    std::string text = "{";
    const char* separator = "";
    for (const LONG side : {rect.left, rect.top, rect.right, rect.bottom}) {
        text += separator;
        // The longest 32-bit value, -2147483648, takes 11 characters.
        char digits[12];
        text.append(digits, std::to_chars(std::begin(digits), std::end(digits), side).ptr);
        separator = ", ";
    }
    text += '}';
    return text;
}

std::string BoolText(bool value) { return value ? "true" : "false"; }

}  // namespace pluginutils
