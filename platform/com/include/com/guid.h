#pragma once
// GUIDs as COM lays them out: a 32-bit field, two 16-bit fields and eight bytes.
// MakeGuid parses the registry form "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" at compile
// time only: a text that is not a GUID does not compile.

#include <cstdint>
#include <string>
#include <string_view>

struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};

    friend constexpr bool operator==(const GUID& a, const GUID& b) {
        if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) {
            return false;
        }
        for (int i = 0; i < 8; ++i) {
            if (a.Data4[i] != b.Data4[i]) {
                return false;
            }
        }
        return true;
    }
};

using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

namespace com::detail {

// Not a constant expression: a compile-time parse that reaches it does not compile.
inline void NotAGuid() {}

consteval std::uint32_t HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint32_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint32_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint32_t>(c - 'A' + 10);
    }
    NotAGuid();
    return 0;
}

consteval std::uint32_t HexField(std::string_view text, std::size_t offset, std::size_t digits) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        value = (value << 4) | HexDigit(text[offset + i]);
    }
    return value;
}

}  // namespace com::detail

// Parses "A73DAFCF-0BB9-4DDB-8791-F43AA7498E40", optionally in braces, digits in either
// case.
consteval GUID MakeGuid(std::string_view text) {
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') {
        text = text.substr(1, 36);
    }
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
        com::detail::NotAGuid();
    }
    GUID guid{};
    guid.Data1 = com::detail::HexField(text, 0, 8);
    guid.Data2 = static_cast<std::uint16_t>(com::detail::HexField(text, 9, 4));
    guid.Data3 = static_cast<std::uint16_t>(com::detail::HexField(text, 14, 4));
    constexpr std::size_t kByteOffsets[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (int i = 0; i < 8; ++i) {
        guid.Data4[i] = static_cast<std::uint8_t>(com::detail::HexField(text, kByteOffsets[i], 2));
    }
    return guid;
}

constexpr bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }
constexpr bool IsEqualIID(REFIID a, REFIID b) { return a == b; }
constexpr bool IsEqualCLSID(REFCLSID a, REFCLSID b) { return a == b; }

// The registry form in capitals, with braces: "{A73DAFCF-0BB9-4DDB-8791-F43AA7498E40}".
std::string GuidToString(REFGUID guid);

using LPOLESTR = wchar_t*;

extern "C" {
// Writes the registry form of GuidToString, with its terminator, into the buffer of
// `capacity` characters; answers the characters written, the terminator counted (39), or
// 0, with nothing written, when the buffer is null or too small.
int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int capacity);
}
