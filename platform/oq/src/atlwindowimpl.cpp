/*
 * Ties a native window to a C++ object: CreateOfClass registers the window class when needed and
 * passes the object as the creation parameter, and WindowProc stores it in the window's user data
 * at WM_NCCREATE. From then on each message goes to the object's ProcessWindowMessage first and to
 * m_pfnSuperWindowProc if that answers FALSE. The tie ends at WM_NCDESTROY or when the object is
 * destroyed, whichever comes first.
 */
#include "atl/windowimpl.h"

#include "win32/cursor.h"
#include "win32/window.h"

namespace ATL {

CWindowImplRoot::~CWindowImplRoot() { Detach(); }

WNDPROC CWindowImplRoot::GetWindowProc() { return &CWindowImplRoot::WindowProc; }

void CWindowImplRoot::OnFinalMessage(HWND /*window*/) {}

BOOL CWindowImplRoot::DestroyWindow() { return m_hWnd != nullptr ? ::DestroyWindow(m_hWnd) : FALSE; }

HWND CWindowImplRoot::CreateOfClass(const CWndClassInfo& info, HWND parent, const RECT* rect, LPCWSTR name,
                                    DWORD style, DWORD exStyle, HINSTANCE instance) {
    if (m_hWnd != nullptr || info.className == nullptr) {
        return nullptr;
    }
    WNDCLASSEXW existing;
    // A class that is already registered is used as it is; info's style, cursor and background
    // count only for the first registration.
    if (GetClassInfoExW(instance, info.className, &existing) == FALSE) {
        WNDCLASSEXW registration;
        registration.style = info.style;
        registration.lpfnWndProc = GetWindowProc();
        registration.hInstance = instance;
        registration.hCursor = LoadCursorW(nullptr, info.cursor != nullptr ? info.cursor : IDC_ARROW);
        registration.hbrBackground = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(info.background));
        registration.lpszClassName = info.className;
        RegisterClassExW(&registration);
    }
    if (m_pfnSuperWindowProc == nullptr) {
        m_pfnSuperWindowProc = &DefWindowProcW;
    }
    const RECT place =
        rect != nullptr ? *rect : RECT{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    // Only left and right are tested for CW_USEDEFAULT; top and bottom then count for nothing. A
    // rectangle {10, 20, 110, 70} gives position 10, 20 and size 100 by 50.
    const bool defaultPlace = place.left == CW_USEDEFAULT;
    const bool defaultSize = place.right == CW_USEDEFAULT;
    return CreateWindowExW(exStyle, info.className, name, style, place.left, defaultPlace ? 0 : place.top,
                           defaultSize ? CW_USEDEFAULT : place.right - place.left,
                           defaultSize ? 0 : place.bottom - place.top, parent, nullptr, instance, this);
}

// The object is found through the window's user data, set as the first message arrives.
LRESULT CWindowImplRoot::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created =
            static_cast<CWindowImplRoot*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->m_hWnd = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<CWindowImplRoot*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE or after Detach have no object and get the system's
    // default processing.
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (self->ProcessWindowMessage(window, message, wParam, lParam, result, 0) == FALSE) {
        result = CallWindowProcW(self->m_pfnSuperWindowProc, window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        // Detaching comes first, so OnFinalMessage sees an object without a window and may delete
        // it; self must not be used after that call.
        self->Detach();
        self->OnFinalMessage(window);
    }
    return result;
}

void CWindowImplRoot::Detach() {
    // Clearing the user data keeps a window that outlives its object from calling it. The window
    // itself is not destroyed here.
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd) != FALSE) {
        SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
    }
    m_hWnd = nullptr;
}

}  // namespace ATL
