#pragma once
// The initialisation of the web-view engine's web view. Until the web view reports its
// browser made, the engine parks each navigation here (the last one wins); once it is
// made, on the UI thread, the parked address is navigated to and the browser's visited
// setting is turned off. A failed initialisation tells the engine, once, of the
// navigation that was waiting: the parked address, else the initial one.

#include <functional>
#include <memory>
#include <string>

#include "browser/navigationhandler.h"
#include "webview/initializehandler.h"
#include "webview/zwebview.h"

class InitializeHandler final : public zwv::InitializeHandler,
                                public std::enable_shared_from_this<InitializeHandler> {
public:
    // Told on the UI thread of the address whose navigation will never start.
    using FailureReport = std::function<void(const std::wstring& url)>;

    InitializeHandler(PendingCompletion completion, std::wstring initialUrl, FailureReport failed);

    // Any thread; a failure is handled on the UI thread.
    void OnComplete(long code, std::string message) override;
    // Any thread; the rest happens on the UI thread.
    void OnInitialized(std::weak_ptr<zwv::ZWebView> webView) override;

    bool Initialized() const { return m_initialized; }
    // Parks the navigation in place of the one parked before, which is answered (it will
    // never start).
    std::shared_ptr<NavigationHandler> Park(std::wstring url, std::shared_ptr<NavigationHandler> handler);
    const std::wstring& ParkedUrl() const { return m_parkedUrl; }

    // Turns the setting that the web view visits off.
    static void put_DefaultSetting(std::weak_ptr<zwv::ZWebView> webView);

private:
    void Initialized(const std::weak_ptr<zwv::ZWebView>& webView);
    void Failed();

    PendingCompletion m_completion;
    bool m_initialized = false;
    bool m_failureReported = false;
    std::wstring m_initialUrl;
    std::wstring m_parkedUrl;
    std::shared_ptr<NavigationHandler> m_parkedHandler;
    FailureReport m_failed;
};
