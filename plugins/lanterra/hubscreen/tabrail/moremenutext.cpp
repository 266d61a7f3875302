/*
 * Cuts the text first and doubles each "&" afterwards, so that the cut cannot split a doubled pair
 * and the limit counts characters of the tab's own text.
 */
#include "hubscreen/tabrail/moremenutext.h"

namespace {

constexpr std::size_t kLongest = 20;

}  // namespace

std::wstring MoreMenuEntryText(std::wstring_view text, std::wstring_view emptyText) {
    if (text.empty()) {
        return std::wstring(emptyText);
    }
    std::wstring shortened(text.substr(0, kLongest));
    // Exactly 20 characters stay whole; 21 become the first 20 and the dots.
    if (text.size() > kLongest) {
        shortened += L"...";
    }
    std::wstring doubled;
    doubled.reserve(shortened.size());
    for (const wchar_t character : shortened) {
        doubled += character;
        if (character == L'&') {
            doubled += L'&';
        }
    }
    return doubled;
}
