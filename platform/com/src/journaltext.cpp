/*
 * Turns handles, wide strings and result codes into journal text. Null handles and strings become
 * a bare null, which the quotes keep distinct from the string "null".
 */
#include "journaltext.h"

#include <cstdint>
#include <cstdio>

namespace com {
namespace {

// Expects a valid code point, which QuotedText ensures. The lead byte carries the top bits and
// each following byte six more: U+00E9 becomes 0xC3 0xA9.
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

std::string Hex(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

std::string HandleText(const void* handle) {
    return handle == nullptr ? "null" : Hex(reinterpret_cast<std::uintptr_t>(handle));
}

std::string QuotedText(const wchar_t* text) {
    if (text == nullptr) {
        return "null";
    }
    std::string out = "\"";
    for (const wchar_t* c = text; *c != L'\0'; ++c) {
        const auto code = static_cast<char32_t>(*c);
        // Escaping quotes and backslashes keeps the end of the quoted text unambiguous.
        if (code == U'"' || code == U'\\') {
            out += '\\';
        }
        // Surrogates and values above 0x10FFFF have no valid UTF-8 form, so each becomes the
        // replacement character.
        AppendUtf8(out, code > 0x10FFFF || (code >= 0xD800 && code < 0xE000) ? U'\uFFFD' : code);
    }
    return out + "\"";
}

std::string ResultText(HRESULT result) {
    switch (result) {
        case S_OK:
            return "S_OK";
        case E_FAIL:
            return "E_FAIL";
        case E_INVALIDARG:
            return "E_INVALIDARG";
        case E_UNEXPECTED:
            return "E_UNEXPECTED";
        case E_NOTIMPL:
            return "E_NOTIMPL";
        default:
            // Going through 32 unsigned bits prevents sign extension: E_NOINTERFACE prints as
            // 0x80004002, not 0xffffffff80004002.
            return Hex(static_cast<std::uint32_t>(result));
    }
}

}  // namespace com
