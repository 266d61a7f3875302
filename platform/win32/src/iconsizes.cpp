/*
 * Reads icon sizes from text in one pass, skipping blanks and comments and taking what lies
 * between as numbers. One bad word rejects the whole text, so a caller gets a full list or
 * nothing.
 */
#include "iconsizes.h"

#include <charconv>

namespace win32 {
namespace {

constexpr int kLargestIcon = 256;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::vector<int>> ParseIconSizes(std::string_view text) {
    std::vector<int> sizes;
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsBlank(text[at])) {
            ++at;
        } else if (text[at] == '#') {
            // Stops on the line break, which the next round skips as a blank; a comment on the
            // last line runs to the end.
            const std::size_t end = text.find('\n', at);
            at = end == std::string_view::npos ? text.size() : end;
        } else {
            std::size_t end = at;
            while (end < text.size() && !IsBlank(text[end]) && text[end] != '#') {
                ++end;
            }
            int size = 0;
            const auto [stop, error] = std::from_chars(text.data() + at, text.data() + end, size);
            // The whole word must be used up: "32x32" parses as 32 but stops at the "x", so it is
            // refused.
            if (error != std::errc() || stop != text.data() + end || size < 1 || size > kLargestIcon) {
                return std::nullopt;
            }
            sizes.push_back(size);
            at = end;
        }
    }
    if (sizes.empty()) {
        return std::nullopt;
    }
    return sizes;
}

}  // namespace win32
