/*
 * Formats a GUID as narrow text and widens it one character at a time, which suffices because the
 * text is pure ASCII.
 */
#include "com/guid.h"

#include <cstdio>

std::string GuidToString(REFGUID guid) {
    // 32 digits, four hyphens and two braces make 38 characters, plus the terminator.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1,
                  guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3],
                  guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return text;
}

extern "C" int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int capacity) {
    const std::string text = GuidToString(guid);
    // Checked before any write, so a short buffer stays untouched.
    const int needed = static_cast<int>(text.size()) + 1;
    if (buffer == nullptr || capacity < needed) {
        return 0;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        buffer[i] = static_cast<wchar_t>(text[i]);
    }
    buffer[text.size()] = L'\0';
    return needed;
}
