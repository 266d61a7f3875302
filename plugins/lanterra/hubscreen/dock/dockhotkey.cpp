/*
 * Reads a hexadecimal text digit by digit into a capped value and falls back to the default key
 * when the result is outside the key range.
 */
#include "hubscreen/dock/dockhotkey.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

constexpr UINT kDefaultKey = 0xBF;
constexpr std::uint32_t kHighestKey = 0xFE;
// The cap lies above the highest key, so a capped value is always rejected.
constexpr std::uint32_t kBeyondAnyKey = 0x100;

std::optional<std::uint32_t> HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') {
        return c - L'0';
    }
    if (c >= L'a' && c <= L'f') {
        return c - L'a' + 10;
    }
    if (c >= L'A' && c <= L'F') {
        return c - L'A' + 10;
    }
    return std::nullopt;
}

}  // namespace

UINT DockHotKeyFromText(std::wstring_view text) {
    std::size_t at = text.find_first_not_of(L" \t");
    if (at == std::wstring_view::npos) {
        return kDefaultKey;
    }
    if (text.substr(at, 2) == L"0x" || text.substr(at, 2) == L"0X") {
        at += 2;
    }
    std::uint32_t value = 0;
    for (; at < text.size(); ++at) {
        const std::optional<std::uint32_t> digit = HexDigit(text[at]);
        if (!digit) {
            break;
        }
        // "1BF" goes from 0x1B to 0x1BF, which is cut to 0x100; further digits leave it there, so
        // a long text cannot overflow.
        value = std::min(value * 16 + *digit, kBeyondAnyKey);
    }
    return value >= 1 && value <= kHighestKey ? static_cast<UINT>(value) : kDefaultKey;
}
