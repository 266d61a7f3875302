/*
 * Turns call arguments and results into the text of journal lines. Wide text goes through Utf8
 * before it is quoted, and what no name covers is written in hexadecimal for flags and in decimal
 * for values.
 */
#include "format.h"

namespace win32 {
namespace {

// Adds one code point in one to four bytes: U+20AC becomes E2 82 AC. The caller has already
// replaced what UTF-8 cannot hold.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Utf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        const auto code = static_cast<char32_t>(c);
        // Each wchar_t counts as a whole code point, so a surrogate half becomes U+FFFD.
        AppendUtf8(out, code > 0x10FFFF || (code >= 0xD800 && code < 0xE000) ? U'\uFFFD' : code);
    }
    return out;
}

std::string HandleText(const void* handle) {
    return handle == nullptr ? "null" : HexText(reinterpret_cast<std::uintptr_t>(handle));
}

std::string HexText(std::uint64_t value) {
    // Room for the prefix and the 16 digits of a full 64-bit value, so to_chars cannot run short.
    // It writes no terminator, hence the use of its end pointer.
    char text[2 + 16] = {'0', 'x'};
    return std::string(text, std::to_chars(text + 2, std::end(text), value, 16).ptr);
}

std::string QuotedText(const wchar_t* text) {
    return text == nullptr ? "null" : QuotedText(std::wstring_view(text));
}

std::string QuotedText(std::wstring_view text) {
    const std::string utf8 = Utf8(text);
    std::string out;
    out.reserve(utf8.size() + 2);
    out += '"';
    // Going byte by byte works because the bytes of a multi-byte UTF-8 character are all 0x80 or
    // above and match no escape.
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string BoolText(bool value) { return value ? "TRUE" : "FALSE"; }

std::string FlagsText(std::uint32_t value, std::span<const FlagName> names) {
    std::string out;
    std::uint32_t rest = value;
    for (const FlagName& name : names) {
        // A zero flag would match any value. Named bits are taken out of rest, so with names for 4
        // and 1 the value 0x15 leaves 0x10 for the end.
        if (name.flag != 0 && (rest & name.flag) == name.flag) {
            out += out.empty() ? "" : "|";
            out += name.name;
            rest &= ~name.flag;
        }
    }
    if (rest != 0) {
        out += out.empty() ? "" : "|";
        out += HexText(rest);
    }
    return out.empty() ? "0" : out;
}

std::string NameText(std::int64_t value, std::span<const FlagName> names) {
    for (const FlagName& name : names) {
        if (static_cast<std::int64_t>(name.flag) == value) {
            return name.name;
        }
    }
    return std::to_string(value);
}

std::string RectText(const RECT& rect) {
    return "(" + Arguments(rect.left, rect.top, rect.right, rect.bottom) + ")";
}

}  // namespace win32
