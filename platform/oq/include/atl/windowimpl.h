#pragma once
// ATL::CWindowImpl: a native window of a class of its own, whose messages reach the
// object's ProcessWindowMessage (the message map) first and the default window
// procedure (DefWindowProcW) when the map leaves them. The class is registered on the
// first creation (DECLARE_WND_CLASS_EX names it and gives its styles); the window is
// made with CreateWindowExW and the object stays attached until WM_NCDESTROY, after
// which its handle is null and OnFinalMessage runs. An object destroyed while its window
// still exists lets the window go first, so no message reaches it afterwards.

#include "atl/window.h"
#include "win32/types.h"
#include "win32/window.h"

namespace ATL {

// A window class as DECLARE_WND_CLASS_EX gives it: the name, the class styles, the
// background brush (a system colour plus 1; 0 for none) and the cursor (a system
// cursor's id).
struct CWndClassInfo {
    LPCWSTR className = nullptr;
    UINT style = 0;
    int background = 0;
    LPCWSTR cursor = nullptr;
};

// The window styles a Create without styles uses.
template <DWORD Style = 0, DWORD ExStyle = 0>
struct CWinTraits {
    static DWORD GetWndStyle(DWORD style) { return style == 0 ? Style : style; }
    static DWORD GetWndExStyle(DWORD exStyle) { return exStyle == 0 ? ExStyle : exStyle; }
};
using CNullTraits = CWinTraits<0, 0>;

class CWindowImplRoot : public CWindow {
public:
    CWindowImplRoot() = default;
    CWindowImplRoot(const CWindowImplRoot&) = delete;
    CWindowImplRoot& operator=(const CWindowImplRoot&) = delete;

    virtual BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      LRESULT& result,
                                      DWORD msgMapId) = 0;  // 0
    virtual ~CWindowImplRoot();                             // 1
    // The procedure of every window of the class.
    virtual WNDPROC GetWindowProc();  // 2
    // After WM_NCDESTROY, once the object let the window go; does nothing here.
    virtual void OnFinalMessage(HWND window);  // 3

    // Destroys the window (DestroyWindow); FALSE when there is none.
    BOOL DestroyWindow();

protected:
    HWND CreateOfClass(const CWndClassInfo& info, HWND parent, const RECT* rect, LPCWSTR name, DWORD style,
                       DWORD exStyle, HINSTANCE instance);

    // The procedure that unhandled messages go to.
    WNDPROC m_pfnSuperWindowProc = nullptr;

private:
    static LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Detach();
};

#define DECLARE_WND_CLASS_EX(name, style, background)                     \
    static ATL::CWndClassInfo& GetWndClassInfo() {                        \
        static ATL::CWndClassInfo info{name, style, background, nullptr}; \
        return info;                                                      \
    }

template <class T, class TBase = CWindow, class TWinTraits = CNullTraits>
class CWindowImpl : public CWindowImplRoot {
public:
    // Registers the class when it is not, then makes the window: `rect` null or with
    // CW_USEDEFAULT for the system's place and size, styles 0 for the traits'.
    HWND Create(HWND parent, const RECT* rect = nullptr, LPCWSTR name = nullptr, DWORD style = 0,
                DWORD exStyle = 0, HINSTANCE instance = nullptr) {
        return CreateOfClass(T::GetWndClassInfo(), parent, rect, name, TWinTraits::GetWndStyle(style),
                             TWinTraits::GetWndExStyle(exStyle), instance);
    }
};

}  // namespace ATL
