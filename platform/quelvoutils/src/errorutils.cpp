/*
 * Turns a Windows error code into text: eight hex digits, then the meaning in brackets if the
 * table has the code. For example, 5 gives "0x00000005 (Access is denied.)", while 3 gives just
 * "0x00000003".
 */
#include "quelvoutils/errorutils.h"

#include <array>
#include <cstdio>
#include <utility>

namespace quelvoutils {

namespace {

constexpr std::array<std::pair<DWORD, const wchar_t*>, 9> kMeanings{{
    {0, L"The operation completed successfully."},
    {2, L"The system cannot find the file specified."},
    {5, L"Access is denied."},
    {6, L"The handle is invalid."},
    {29, L"The system cannot write to the specified device."},
    {87, L"The parameter is incorrect."},
    {234, L"More data is available."},
    {0x80092004u, L"Cannot find object or property."},
    {0x80092005u, L"The object or property already exists."},
}};

}  // namespace

std::wstring errorCodeAsString(DWORD code) {
    wchar_t hex[16];
    // The result is ten characters and a terminator, so it fits. The cast gives %X the unsigned
    // int it expects.
    std::swprintf(hex, sizeof(hex) / sizeof(hex[0]), L"0x%08X", static_cast<unsigned int>(code));
    std::wstring text(hex);
    for (const auto& [known, meaning] : kMeanings) {
        if (known == code) {
            return text + L" (" + meaning + L")";
        }
    }
    return text;
}

}  // namespace quelvoutils
