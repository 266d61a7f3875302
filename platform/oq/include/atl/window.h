#pragma once
// ATL::CWindow: a native window handle as a small value, with the window operations
// that the library's dialogs and their owners use. It is kept with the window class
// library, whose dialog classes derive from it; it holds nothing but the handle, so
// copying it copies the handle and never the window.

#include "win32/types.h"

namespace ATL {

class CWindow {
public:
    CWindow() = default;
    explicit CWindow(HWND window) : m_hWnd(window) {}

    operator HWND() const { return m_hWnd; }

    BOOL IsWindow() const;
    BOOL ShowWindow(int command) const;
    BOOL GetWindowRect(RECT* rect) const;
    BOOL SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags) const;
    BOOL IsIconic() const;
    // Maximised: the window's style (GWL_STYLE) holds WS_MAXIMIZE.
    BOOL IsZoomed() const;
    // The extended style (GWL_EXSTYLE), for example WS_EX_LAYOUTRTL.
    DWORD GetExStyle() const;

    // Moves the window, keeping its size, z-order and activation, so that it is centred
    // over `center`, or over its owner when `center` is null; a centre window that is
    // hidden or minimised, or none at all, centres it within the work area of the
    // monitor nearest to the window. The result is then kept within that work area as
    // far as the window's size allows.
    BOOL CenterWindow(HWND center = nullptr) const;

    HWND m_hWnd = nullptr;
};

}  // namespace ATL
