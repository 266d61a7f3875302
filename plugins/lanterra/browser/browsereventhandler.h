#pragma once
// The Internet-Explorer-based engine (engine 2, the default) over the embedded browser
// library. Beyond handing requests to the library's browser it decides four things: a
// navigation that cannot start gets one more try with a new browser attached to the same
// parent (and is reported as failed when that cannot start either); an HTTP 400 with the session cookie
// "SamlSession" deletes the page's cookies, and every cookie when the page's cookie text is still longer than
// 4096 characters; a page is reported to the framework's listener when it completes (success) and when it
// fails (its status mapped); and 2000 ms after the last completed page the page's
// user-name field gets the focus. The library's events arrive on the UI thread.

#include <cstdint>
#include <memory>

#include "browser/ibrowsereventhandler.h"
#include "host/pluginruntime.h"
#include "qarn/servicefactory.h"
#include "webbrowser/webbrowser.h"

class BrowserEventHandler final : public IBrowserEventHandler, public IWebBrowserEvent {
public:
    // The runtime (for logging) and the service factory (not used by this engine) are
    // not owned.
    BrowserEventHandler(IPluginRuntime* runtime, QarnUnified::ServiceFactory* serviceFactory);
    ~BrowserEventHandler() override;
    BrowserEventHandler(const BrowserEventHandler&) = delete;
    BrowserEventHandler& operator=(const BrowserEventHandler&) = delete;

    // IBrowserEventHandler. CreateBrowser makes and attaches the browser once; later
    // calls keep the host window and answer 0.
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
    void ShowBrowser(bool) override {}
    void ResetView() override {}
    void AbortNavigation() override {}

    // IWebBrowserEvent
    bool before_navigate(IWebBrowser* browser, std::string_view url) override;
    void document_complete(IWebBrowser* browser, std::string_view url) override;
    void navigate_error(IWebBrowser* browser, std::string_view url, long status) override;

    // The user-name focus, when its timer runs.
    void OnSetUsernameFocusDelayTimer();

    // How long after the last completed page the user-name field gets the focus, and
    // the longest cookie text that a rejected session keeps.
    static constexpr unsigned int kUsernameFocusDelayMs = 2000;
    static constexpr std::size_t kMaxSessionCookieText = 4096;

private:
    void NotifyListener(QarnUnified::NavigationResultEnum::NavigationResult result, std::string_view url);
    void EndSessionCookiesIfRejected(std::string_view url);
    void RestartFocusTimer();
    void EndFocusTimer();
    void DestroyBrowser();

    std::uint32_t m_browserHandle = 0;
    std::shared_ptr<IWebBrowser> m_browser;
    IPluginRuntime* m_runtime;
    std::weak_ptr<QarnUnified::SSOBrowserListener> m_listener;
    QarnUnified::ServiceFactory* m_serviceFactory;
    HWND m_parentWindow = nullptr;
    HVEXAWND m_hostWindow = nullptr;
    int m_focusTimer = 0;
};
