#pragma once
// One browser engine behind the browser view: it makes its browser in the view's parent
// window, loads addresses, deletes cookies, reports zoom, size and focus, and reports
// every finished page to the framework's listener, which it holds weakly. The view owns
// one handler of each engine and calls them on the UI thread.

#include <memory>
#include <string>
#include <vector>

#include "oq/vexaapi.h"
#include "qarn/ssobrowserlistener.h"
#include "win32/types.h"

class IBrowserEventHandler {
public:
    virtual ~IBrowserEventHandler() = default;
    // parentWindow: the native window of the view's parent; hostWindow: the view's
    // browser host control. Answers the browser's window, or 0.
    virtual HWND CreateBrowser(HWND parentWindow, HVEXAWND hostWindow) = 0;  // 1
    virtual HWND GetBrowserWindow() = 0;                                     // 2
    // An empty list: every cookie.
    virtual void DeleteCookies(const std::vector<std::string>& urls) = 0;                          // 3
    virtual void NavigateTo(std::string url) = 0;                                                  // 4
    virtual void RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) = 0;  // 5
    virtual void UnregisterListener() = 0;                                                         // 6
    // 0 by 0 when the engine has no preferred size.
    virtual void GetContentSize(int* width, int* height) = 0;  // 7
    virtual void GetZoom(unsigned int* percent) = 0;           // 8
    virtual void SetZoom(const unsigned int& percent) = 0;     // 9
    virtual void SetFocus(bool focus) = 0;                     // 10
    virtual void ShowBrowser(bool show) = 0;                   // 11
    virtual void ResetView() = 0;                              // 12
    virtual void AbortNavigation() = 0;                        // 13
};

// What an engine without a preferred page size answers: 0 by 0.
inline void ReportNoContentSize(int* width, int* height) {
    if (width != nullptr) {
        *width = 0;
    }
    if (height != nullptr) {
        *height = 0;
    }
}
