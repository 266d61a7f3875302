#pragma once
// The pop-out window of the single-sign-on browser while the user is signed in: a
// top-level window of class "BrowserWndClass" that the browser view creates when it
// pops out, places and shows with the browser, hides, and destroys when it pops back
// in. It keeps the engine's browser window (its first child) sized to its client area
// and hands the user's close request to the view, which hides it; it never closes or
// destroys itself.

#include <memory>

#include "atl/windowimpl.h"
#include "win32/messages.h"
#include "win32/window.h"

class BrowserView;

using ExternalBrowserWindowTraits =
    ATL::CWinTraits<WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                        WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                    0>;

class ExternalBrowserWindow final
    : public ATL::CWindowImpl<ExternalBrowserWindow, ATL::CWindow, ExternalBrowserWindowTraits> {
public:
    DECLARE_WND_CLASS_EX(L"BrowserWndClass", CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, COLOR_WINDOW + 1)

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // The view that the close request goes to; none after PopinWindow.
    void SetBrowserView(std::weak_ptr<BrowserView> view) { mBrowserView = std::move(view); }

    // Places the window for a browser of that size in pixels: the frame and caption
    // around it, centred on the monitor the user occupies and fitted into its work area.
    void PlaceBrowserWindow(int width, int height);

    // The outer rectangle, at (0, 0), for a browser of that size.
    static RECT OuterRectFor(int width, int height);

private:
    void OnSize();
    void OnClose();

    std::weak_ptr<BrowserView> mBrowserView;
};
