#pragma once
// BrowserController, the single-sign-on browser that the plug-in hands to the service
// framework. It turns the framework's requests into operations of its view: each
// request first settles the engine (chosen once from the caller and the settings, kept
// until the user's data is reset), NavigateTo remembers the origin of every address
// (stored as "BrowserCookieUrls", so that the sites' cookies can be deleted later, also
// after a restart), and Show and Hide tell the observers (the life-cycle controller)
// whether the browser must be on screen; a Show of the caller 4000 runs
// "ConnectToEcmCommand". The view pops out while the user is signed in and comes back
// in every other state. It is also the framework's reset-data callback (every cookie,
// the CEF cache mark and the web view's clean-up marker), the view's observer (the user
// closed the pop-out window: single sign-on is cancelled) and the owner of the command
// "DeleteBrowserCookie".
//
// Threads: the framework calls on threads of its own; each of its calls (the browser's,
// the reset and the state notice) is posted to the UI thread, holding the controller
// weakly, and does nothing once the controller is gone. The life-cycle controller calls
// on the UI thread. When the controller goes it ends its subscription, takes its
// reset-data registration back and removes its command. It owns the view and its
// windows, and a framework thread may hold it last (a call still running when the
// plug-in lets go of it): it is always destroyed on the UI thread (MakeUiThreadOwned).

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "browser/ibrowsercontroller.h"
#include "browser/ibrowserview.h"
#include "browser/ibrowserviewobserver.h"
#include "common/subscription.h"
#include "pluginutils/ilogger.h"
#include "qarn/configservice.h"
#include "qarn/lifecyclecallbacks.h"
#include "qarn/systemservice.h"
#include "signin/observableobject.h"

class BrowserController final : public IBrowserController,
                                public IBrowserViewObserver,
                                public QarnUnified::ProviderResetDataCallback,
                                public ObservableObject,
                                public std::enable_shared_from_this<BrowserController> {
public:
    // Empty when the view or the system service is missing. On the UI thread. Subscribes
    // to the life cycle's state, observes the view, registers with the life cycle as its
    // reset-data callback and adds "DeleteBrowserCookie" to the command manager.
    static std::shared_ptr<BrowserController> Create(std::shared_ptr<IBrowserView> view,
                                                     std::shared_ptr<QarnUnified::SystemService> system,
                                                     std::shared_ptr<QarnUnified::ConfigService> config,
                                                     std::shared_ptr<pluginutils::ILogger> logger);

    BrowserController(std::shared_ptr<IBrowserView> view, std::shared_ptr<QarnUnified::SystemService> system,
                      std::shared_ptr<QarnUnified::ConfigService> config,
                      std::shared_ptr<pluginutils::ILogger> logger);
    ~BrowserController() override;
    BrowserController(const BrowserController&) = delete;
    BrowserController& operator=(const BrowserController&) = delete;

    // QarnUnified::SSOBrowser, from any thread (each runs on the UI thread, later).
    // getName stays the bases' own: "SSOBrowser" and "ProviderResetDataCallback".
    void NavigateTo(std::string url, int callerId) override;
    void Show(int callerId) override;
    void Hide(int callerId) override;
    void RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) override;
    void UnregisterListener() override;

    // IBrowserController, on the UI thread.
    std::shared_ptr<IBrowserView> GetView() override { return mBrowserView; }
    void DeleteCookies(const std::vector<std::string>& urls) override;
    void ResetBrowser() override;

    // IBrowserViewObserver
    void OnBrowserCloseRequested() override;

    // QarnUnified::ProviderResetDataCallback, from any thread (runs on the UI thread).
    void InvokeResetData(bool keepCertificate) override;

    // The engine chosen in this run (0 while none is).
    int BrowserEngineInUse() const { return mBrowserEngine; }

private:
    void RunNavigateTo(const std::string& url, int callerId);
    void RunShow(int callerId, bool show);
    void RunResetData();
    void OnLifeCycleStateChanged();
    void SelectBrowserEngine(int callerId);
    void RememberOrigin(const std::string& url);
    void SaveCookieUrls();
    std::set<std::string> LoadCookieUrls();
    void DeleteVisitedSiteCookies();

    std::shared_ptr<QarnUnified::SystemService> mSystemService;
    std::shared_ptr<QarnUnified::ConfigService> mConfigService;
    std::shared_ptr<IBrowserView> mBrowserView;
    SubscriptionHolder mLifeCycleStateConnection;
    std::shared_ptr<pluginutils::ILogger> mLogger;
    std::set<std::string> mVisitedOrigins;
    int mBrowserEngine = 0;
};
