/*
 * Reads a number in one pass over the view, checking the bounds before each character, so the text
 * needs no terminating zero.
 */
#include "common/leadinginteger.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

bool IsSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

}  // namespace

int LeadingInteger(std::wstring_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    const bool negative = at < text.size() && text[at] == L'-';
    if (at < text.size() && (text[at] == L'-' || text[at] == L'+')) {
        ++at;
    }
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at) {
        // Capping at 2147483648 after each digit keeps the next step within 64 bits. That cap
        // negated is exactly INT_MIN, while without a minus it becomes 2147483647.
        magnitude = std::min(magnitude * 10 + (text[at] - L'0'), kLimit);
    }
    if (negative) {
        return static_cast<int>(-magnitude);
    }
    return magnitude >= kLimit ? std::numeric_limits<int>::max() : static_cast<int>(magnitude);
}
