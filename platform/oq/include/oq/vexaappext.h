#pragma once
// Application-wide helpers of the window class library.

#include "win32/types.h"

namespace OQ {

class CVexaAppExt {
public:
    CVexaAppExt() = delete;

    // The DPI of the library dialog that the native window hosts; for a null window, or
    // one that hosts no dialog, the system DPI.
    static int GetDpiForWindow(HWND window);
};

}  // namespace OQ
