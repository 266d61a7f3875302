/*
 * Splits a broadcast text at its first two colons, then checks the prefix, the id and the state. A
 * failure at any of these gives an empty result, so a caller never sees a half-filled report.
 */
#include "module/searchboxfocusreport.h"

#include <limits>

namespace {

constexpr std::wstring_view kPrefix = L"SEARCH_BOX_FOCUS_STATE";

// Digits beyond 32 bits fail instead of wrapping round to another id.
std::optional<DWORD> ParseId(std::wstring_view text) {
    DWORD id = 0;
    for (const wchar_t character : text) {
        if (character < L'0' || character > L'9') {
            return std::nullopt;
        }
        const auto digit = static_cast<DWORD>(character - L'0');
        // Tested before the multiplication, which could wrap. With id at 429496729, digit 5 passes
        // because (4294967295 - 5) / 10 is 429496729, while digit 6 fails because the quotient
        // drops to 429496728.
        if (id > (std::numeric_limits<DWORD>::max() - digit) / 10) {
            return std::nullopt;
        }
        id = id * 10 + digit;
    }
    return id;
}

std::optional<bool> ParseState(std::wstring_view text) {
    if (text == L"true") {
        return true;
    }
    if (text == L"false") {
        return false;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SearchBoxFocusReport> ParseSearchBoxFocusReport(std::wstring_view message) {
    const std::size_t prefixEnd = message.find(L':');
    if (prefixEnd == std::wstring_view::npos || message.substr(0, prefixEnd) != kPrefix) {
        return std::nullopt;
    }
    const std::wstring_view rest = message.substr(prefixEnd + 1);
    const std::size_t idEnd = rest.find(L':');
    if (idEnd == std::wstring_view::npos) {
        return std::nullopt;
    }
    const std::optional<DWORD> id = ParseId(rest.substr(0, idEnd));
    // The state is all the text after the second colon, so a further colon, as in "7:true:", makes
    // it fail.
    const std::optional<bool> state = ParseState(rest.substr(idEnd + 1));
    if (!id || !state) {
        return std::nullopt;
    }
    return SearchBoxFocusReport{*id, *state};
}
