/*
 * Handles sizing and closing of the pop-out window and works out its place on the screen. A size
 * change stretches the child browser, while a close request is passed to the view. For placing,
 * the browser's size grows to an outer rectangle, which is centred, fitted and then applied.
 */
#include "browser/externalbrowserwindow.h"

#include "browser/browserview.h"
#include "pluginutils/windowutils.h"
#include "win32/metrics.h"

namespace {

constexpr double kMostOfWorkArea = 0.98;

}  // namespace

BOOL ExternalBrowserWindow::ProcessWindowMessage(HWND /*window*/, UINT message, WPARAM /*wParam*/,
                                                 LPARAM /*lParam*/, LRESULT& result, DWORD msgMapId) {
    if (msgMapId != 0) {
        return FALSE;
    }
    switch (message) {
        case WM_SIZE:
            OnSize();
            return FALSE;
        case WM_CLOSE:
            OnClose();
            // Reporting the message as handled keeps it from the default procedure, which would
            // destroy the window.
            result = 0;
            return TRUE;
        default:
            return FALSE;
    }
}

// The browser fills the client area.
void ExternalBrowserWindow::OnSize() {
    // With no child yet this is null, and the check below skips the resize.
    const HWND browser = GetWindow(m_hWnd, GW_CHILD);
    if (::IsWindow(browser) == FALSE) {
        return;
    }
    RECT client;
    GetClientRect(m_hWnd, &client);
    ::SetWindowPos(browser, nullptr, 0, 0, client.right - client.left, client.bottom - client.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

// The view hides the window; without the view nothing happens.
void ExternalBrowserWindow::OnClose() {
    if (const std::shared_ptr<BrowserView> view = mBrowserView.lock()) {
        view->OnExternalBrowserClosePressed();
    }
}

RECT ExternalBrowserWindow::OuterRectFor(int width, int height) {
    // With a frame of 8 pixels and a caption of 23, an 800 x 600 browser needs 816 x 639.
    return RECT{0, 0, width + 2 * GetSystemMetrics(SM_CXFRAME),
                height + 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION)};
}

void ExternalBrowserWindow::PlaceBrowserWindow(int width, int height) {
    const RECT centred = pluginutils::WindowUtils::CenterRectOnOccupiedMonitor(OuterRectFor(width, height));
    const RECT place = pluginutils::WindowUtils::AdjustWindowPosition(centred, 0, kMostOfWorkArea);
    ::SetWindowPos(m_hWnd, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}
