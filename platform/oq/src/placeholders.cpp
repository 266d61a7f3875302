#include "placeholders.h"

namespace OQ {

std::optional<std::wstring> FillPlaceholders(const std::wstring& text,
                                             const std::vector<std::wstring>& arguments) {
    std::wstring filled;
    auto argument = arguments.begin();
    for (std::size_t position = 0; position < text.size(); ++position) {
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
        filled += *argument++;
    }
    return filled;
}

}  // namespace OQ
