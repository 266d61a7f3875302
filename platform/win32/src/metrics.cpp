/*
 * Answers system metrics and the high contrast query from the simulated Display; other
 * SystemParametersInfoW actions return FALSE.
 */
#include "win32/metrics.h"

#include "display.h"

namespace {

// The cbSize a caller must set. It is a fixed number and not sizeof, so it does not follow the
// local pointer width.
constexpr UINT kHighContrastSize = 12;
// Static, so the pointer handed to callers stays valid after the call.
wchar_t g_noScheme[] = L"";

}  // namespace

extern "C" {

int GetSystemMetrics(int index) { return win32::Display::instance().metric(index); }

BOOL SystemParametersInfoW(UINT action, UINT /*size*/, LPVOID parameter, UINT /*iniFlags*/) {
    if (action != SPI_GETHIGHCONTRAST || parameter == nullptr) {
        return FALSE;
    }
    auto* highContrast = static_cast<HIGHCONTRASTW*>(parameter);
    if (highContrast->cbSize != kHighContrastSize) {
        return FALSE;
    }
    highContrast->dwFlags =
        HCF_AVAILABLE | (win32::Display::instance().highContrast() ? HCF_HIGHCONTRASTON : 0);
    highContrast->lpszDefaultScheme = g_noScheme;
    return TRUE;
}

}  // extern "C"
