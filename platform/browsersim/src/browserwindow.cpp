/*
 * Makes and destroys a hidden, zero-sized child window, with IsWindow guarding both ends because a
 * handle can outlive its window.
 */
#include "browsersim/browserwindow.h"

#include "win32/window.h"

namespace browsersim {

HWND CreateBrowserWindow(const wchar_t* className, HWND parent) {
    if (IsWindow(parent) == FALSE) {
        return nullptr;
    }
    WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = &DefWindowProcW;
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);  // once: a second registration changes nothing
    return CreateWindowExW(0, className, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, parent, nullptr,
                           nullptr, nullptr);
}

void DestroyBrowserWindow(HWND& window) {
    // Win32 destroys child windows together with their parent, so a handle that is not null may
    // already be stale here.
    if (window != nullptr && IsWindow(window) != FALSE) {
        DestroyWindow(window);
    }
    window = nullptr;
}

}  // namespace browsersim
