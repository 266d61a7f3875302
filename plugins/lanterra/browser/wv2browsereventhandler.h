#pragma once
// The web-view engine (engine 3), which drives one web view of the web-view client
// library (webview/). It makes its web view on the first navigation, configured from the
// framework's configuration and the bootstrap property file, and parks the navigations
// that come before the web view is initialised (the last one wins). Every completed
// navigation is mapped to its result and reported with the page's markup, fetched
// afterwards; the focus goes to the page's user-name field a second after each. The
// first shown request after the web view's creation reloads when "SSOForceReload" says
// so; the focus that the web view gains or loses is handed to the browser view's host
// control; a page the user gives up is reported at once; the tear-down marks the
// browser's data folder for deletion.
//
// The view calls it on the UI thread; the web view's sinks and handlers are called on
// the back end's threads and bring what they report to the UI thread. The handlers
// handed to single operations stay in the pending list until they have reported.

#include <memory>
#include <vector>

#include "browser/ibrowsereventhandler.h"
#include "browser/navigationhandler.h"
#include "browser/wv2webviewconfig.h"
#include "host/pluginruntime.h"
#include "qarn/servicefactory.h"
#include "secure/securestring.h"
#include "webview/zeventhandler.h"
#include "webview/zwebview.h"

class Wv2BrowserEventHandler final : public IBrowserEventHandler,
                                     public std::enable_shared_from_this<Wv2BrowserEventHandler> {
public:
    // The runtime (logging, the language) and the service factory (the configuration;
    // may be null) are not owned.
    Wv2BrowserEventHandler(IPluginRuntime* runtime, QarnUnified::ServiceFactory* serviceFactory);
    ~Wv2BrowserEventHandler() override;
    Wv2BrowserEventHandler(const Wv2BrowserEventHandler&) = delete;
    Wv2BrowserEventHandler& operator=(const Wv2BrowserEventHandler&) = delete;

    HWND CreateBrowser(HWND parentWindow, HVEXAWND hostWindow) override;
    HWND GetBrowserWindow() override;
    void DeleteCookies(const std::vector<std::string>& urls) override;
    void NavigateTo(std::string url) override;
    void RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) override;
    void UnregisterListener() override;
    void GetContentSize(int* width, int* height) override;
    void GetZoom(unsigned int* percent) override;
    void SetZoom(const unsigned int& percent) override;
    void SetFocus(bool focus) override;
    void ShowBrowser(bool show) override;
    void ResetView() override;
    void AbortNavigation() override;

    // A completed navigation's result, from the navigation sink: fetches the page's
    // markup for the report when a listener is registered.
    void OnNavigationResult(QarnUnified::NavigationResultEnum::NavigationResult result,
                            const qarn::SecureString& url);
    void RemovePendingHandler(const std::shared_ptr<zwv::ZEventHandler>& handler);
    // Takes the web view's sinks off, drops the web view and the pending handlers, and
    // writes the clean-up marker into the browser's data folder.
    void TearDownWebView();

    std::size_t PendingHandlers() const { return m_pending.size(); }
    const std::shared_ptr<zwv::ListenerServe<zwv::ZWebView>>& WebView() const { return zWebView_; }

    static constexpr unsigned int kZoomWithoutWebView = 100;

private:
    void createBrowser(HWND parentWindow, const std::string& url);
    Wv2Settings ReadSettings(const std::string& url);
    void AddSinks();
    // Posts to the UI thread, where it takes the handler off the pending list.
    PendingCompletion Completion();
    void ReportFailedInitialisation(const std::wstring& url);
    void Report(QarnUnified::NavigationResultEnum::NavigationResult result, const qarn::SecureString& url);

    HWND m_parentWindow = nullptr;
    HVEXAWND m_hostWindow = nullptr;
    IPluginRuntime* m_runtime;
    QarnUnified::ServiceFactory* m_serviceFactory;
    std::weak_ptr<QarnUnified::SSOBrowserListener> m_listener;
    std::shared_ptr<zwv::ListenerServe<zwv::ZWebView>> zWebView_;
    std::vector<std::shared_ptr<zwv::ZEventHandler>> m_pending;
    bool m_forceReload = false;
};
