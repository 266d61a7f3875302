/*
 * Both functions walk the text once from left to right into a new string and step over a whole
 * escape at a time. DecodeAmpersandEscapes keeps "%%" pairs whole, so its result can still go
 * through FillPlaceholders, which is the one that reduces them.
 */
#include "placeholders.h"

#include <string_view>

namespace OQ {

std::optional<std::wstring> FillPlaceholders(const std::wstring& text,
                                             const std::vector<std::wstring>& arguments) {
    std::wstring filled;
    auto argument = arguments.begin();
    for (std::size_t position = 0; position < text.size(); ++position) {
        // After the last character this is NUL, so a percent sign at the end matches neither
        // escape and is copied.
        const wchar_t next = position + 1 < text.size() ? text[position + 1] : L'\0';
        if (text[position] != L'%' || (next != L'%' && next != L's')) {
            filled += text[position];
            continue;
        }
        ++position;
        if (next == L'%') {
            filled += L'%';
            continue;
        }
        if (argument == arguments.end()) {
            return std::nullopt;
        }
        // The argument is appended without being scanned, so a "%s" inside it stays as text.
        filled += *argument++;
    }
    return filled;
}

std::wstring DecodeAmpersandEscapes(const std::wstring& text) {
    constexpr std::wstring_view kEscape = L"%26";
    std::wstring decoded;
    decoded.reserve(text.size());
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (text[position] != L'%') {
            decoded += text[position];
        } else if (text.compare(position, 2, L"%%") == 0) {
            // Both signs are passed together; otherwise the second sign of "%%26" would start a
            // "%26" and turn into "&".
            decoded += L"%%";
            ++position;
        } else if (text.compare(position, kEscape.size(), kEscape) == 0) {
            decoded += L'&';
            position += kEscape.size() - 1;
        } else {
            decoded += text[position];
        }
    }
    return decoded;
}

}  // namespace OQ
