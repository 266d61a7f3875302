#pragma once
// BrowserView, the screen of the single-sign-on browser: a screen of the sign-in frame
// (layout template 20401, "SSO Login", with the browser host 20403) and the view of the
// browser controller. It owns one handler of each engine (the Internet-Explorer-based,
// CEF and the web view), makes the three browsers when its window is made, routes the
// controller's requests to the current engine, and shows the browser inside the hub
// window (in the host control) or popped out into ExternalBrowserWindow. The browser's
// size is fixed by the first show from what the engine reports, scaled with the window's
// DPI; the engine's zoom is kept from 50 to 1000 percent and written back when the
// browser is hidden. Observers: the browser controller (IBrowserViewObserver, the user
// closed the pop-out window) and the life-cycle view (ISwitchableWindowObserver, the
// growth the browser asks of the hub window).
//
// Threads: everything runs on the UI thread; the controller posts the framework's calls
// there. The pop-out window goes with the view.

#include <memory>
#include <string>
#include <vector>

#include "browser/browsersizing.h"
#include "browser/externalbrowserwindow.h"
#include "browser/ibrowsereventhandler.h"
#include "browser/ibrowserhubwindow.h"
#include "browser/ibrowserview.h"
#include "host/pluginruntime.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"
#include "pluginutils/ilogger.h"
#include "signin/observableobject.h"

class BrowserView final : public OQ::CVexaWindowImpl<BrowserView, OQ::CVexaWindow>,
                          public IBrowserView,
                          public ObservableObject,
                          public std::enable_shared_from_this<BrowserView> {
public:
    // The three engines, each given the runtime and the hub window's service factory.
    // The runtime (not owned), the logger and the hub window may be empty. The hub window
    // is held weakly: it owns the life cycle, which owns the view.
    static std::shared_ptr<BrowserView> Create(IPluginRuntime* runtime,
                                               std::shared_ptr<pluginutils::ILogger> logger,
                                               std::weak_ptr<IBrowserHubWindow> hubWindow);
    // With the engines given (tests).
    BrowserView(IPluginRuntime* runtime, std::shared_ptr<pluginutils::ILogger> logger,
                std::weak_ptr<IBrowserHubWindow> hubWindow, std::shared_ptr<IBrowserEventHandler> ie,
                std::shared_ptr<IBrowserEventHandler> cef, std::shared_ptr<IBrowserEventHandler> webView);
    ~BrowserView() override;
    BrowserView(const BrowserView&) = delete;
    BrowserView& operator=(const BrowserView&) = delete;

    // ISwitchableWindow
    void Initialize(std::shared_ptr<IVisualWindow> parent) override;
    bool HasWindow() override { return m_hVexaWnd != nullptr; }
    void ShowWindow() override;
    void HideWindow() override;
    void Enable() override;
    void Disable() override;

    // IMessageDisplay: the browser shows no banner.
    void ShowMessage(int, const std::wstring&) override {}
    void HideMessage() override {}

    // IView
    void SetBusy() override {}
    void SetReady() override {}
    // True while the pop-out window does not exist.
    bool IsExternalWindowAbsent() override;

    // IBrowserView
    void DeleteCookiesForEngine(int engine, const std::vector<std::string>& urls) override;
    void DeleteCookies(const std::vector<std::string>& urls) override;
    void NavigateTo(std::string url) override;
    void RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) override;
    void UnregisterListener() override;
    void SetDisplayMode(bool isExternal) override;
    void SetBrowserEngine(int engine) override;
    void ResetView() override;

    // The view window's message map.
    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // The pop-out window's close request: the observers are told, the browser is hidden
    // (the window stays) and the current engine's navigation is given up.
    void OnExternalBrowserClosePressed();

    HWND ExternalWindow() const { return mExternalBrowserWindow.m_hWnd; }

private:
    void PopoutWindow();
    void PopinWindow();
    void ShowExternal(BrowserSize size);
    void ShowInner(BrowserSize size);
    void OnDpiChanged(WPARAM wParam);
    void OnCreate();
    void OnDestroy();
    void OnClose();
    void WriteZoomBack();
    void LogRuntime(int level, const char* method, const std::wstring& text) const;
    void Log(const char* method, const std::wstring& text) const;
    void TraceWindow(const char* method, const wchar_t* kind, const wchar_t* text) const;
    BrowserSize ShownSize();
    std::shared_ptr<IBrowserEventHandler> HandlerOf(int engine) const;

    std::shared_ptr<IBrowserEventHandler> mCurrentBrowserEventHandler;
    std::shared_ptr<pluginutils::ILogger> mLogger;
    std::shared_ptr<IBrowserEventHandler> mIeBrowserEventHandler;
    std::shared_ptr<IBrowserEventHandler> mCefBrowserEventHandler;
    std::shared_ptr<IBrowserEventHandler> mWv2BrowserEventHandler;
    HWND mBrowserWindow = nullptr;
    HVEXAWND mBrowserHost = nullptr;
    IPluginRuntime* mPluginRuntime;
    bool mIsExternal = false;
    ExternalBrowserWindow mExternalBrowserWindow;
    std::weak_ptr<IBrowserHubWindow> mHubWindow;
    BrowserSize mContentSize;
    unsigned int mZoom = 0;
    int mDpi = 0;  // the view window's DPI as last known, for the zoom's rescaling
};
