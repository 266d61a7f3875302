/*
 * Drives the sign-in browser: it chooses an engine, forwards navigation and visibility to the
 * view, and deletes cookies of the sites visited. Navigation, showing, hiding, listener changes
 * and data resets are dispatched to the UI thread with a weak reference, and the Run methods do
 * the work of the larger ones there. The first request fixes the engine until a data reset, and
 * the view is told of it before it navigates. The set of visited origins lives in memory and is
 * written to the configuration as it changes, so a later deletion can fall back on the stored
 * list.
 */
#include "browser/browsercontroller.h"

#include "browser/browserengine.h"
#include "browser/browserurls.h"
#include "browser/cookieurllist.h"
#include "browser/deletebrowsercookiecommand.h"
#include "browser/ibrowsercontrollerobserver.h"
#include "cefwrapper/cefwrapper.h"
#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/uithreaddispatch.h"
#include "pluginutils/commandmanager.h"
#include "pluginutils/scopedlogger.h"
#include "quelvoutils/fileutils.h"
#include "quelvoutils/stringutils.h"
#include "webview/cleanupmarker.h"

namespace {

using pluginutils::ScopedLogger;

}  // namespace

std::shared_ptr<BrowserController> BrowserController::Create(
    std::shared_ptr<IBrowserView> view, std::shared_ptr<QarnUnified::SystemService> system,
    std::shared_ptr<QarnUnified::ConfigService> config, std::shared_ptr<pluginutils::ILogger> logger) {
    // The view and the system service are required. The configuration may be null, in which case
    // the origins are neither stored nor loaded.
    if (!view || !system) {
        return nullptr;
    }
    auto controller = MakeUiThreadOwned<BrowserController>(std::move(view), std::move(system),
                                                           std::move(config), std::move(logger));
    const std::shared_ptr<QarnUnified::LifeCycle> lifeCycle = controller->mSystemService->getLifeCycle();
    // These registrations need weak_from_this, which works only once a shared pointer owns the
    // object, so they cannot move into the constructor.
    controller->mLifeCycleStateConnection = lifeCycle->getNotifiers()->getStateNotifier()->connect(
        MakeUiThreadCallback(controller->weak_from_this(), &BrowserController::OnLifeCycleStateChanged));
    AddObserverAs<IBrowserViewObserver>(*controller->mBrowserView, controller);
    lifeCycle->registerProviderResetDataCallback(controller);
    // The command gets a weak reference, so its registration does not keep the controller alive.
    pluginutils::CommandManager::instance()->addCommand(
        std::make_shared<DeleteBrowserCookieCommand>(controller->weak_from_this()));
    return controller;
}

BrowserController::BrowserController(std::shared_ptr<IBrowserView> view,
                                     std::shared_ptr<QarnUnified::SystemService> system,
                                     std::shared_ptr<QarnUnified::ConfigService> config,
                                     std::shared_ptr<pluginutils::ILogger> logger)
    : mSystemService(std::move(system)),
      mConfigService(std::move(config)),
      mBrowserView(std::move(view)),
      mLogger(std::move(logger)) {}

// The framework and the command manager outlive the plug-in: neither keeps anything of
// the controller once it is gone.
BrowserController::~BrowserController() {
    DisconnectSubscription(mLifeCycleStateConnection);
    // Goes by the raw pointer, because no shared pointer to the object can be obtained any more
    // during destruction.
    mSystemService->getLifeCycle()->unregisterProviderResetDataCallback(this);
    pluginutils::CommandManager::instance()->removeCommandByName(CommandNames::DeleteBrowserCookie);
}

void BrowserController::NavigateTo(std::string url, int callerId) {
    // The task owns its copy of the URL and holds the controller weakly, so it depends on neither
    // the caller's string nor a controller that may be gone by then.
    DispatchToUiThread(weak_from_this(), [url = std::move(url), callerId](BrowserController& controller) {
        controller.RunNavigateTo(url, callerId);
    });
}

void BrowserController::Show(int callerId) {
    DispatchToUiThread(weak_from_this(),
                       [callerId](BrowserController& controller) { controller.RunShow(callerId, true); });
}

void BrowserController::Hide(int callerId) {
    DispatchToUiThread(weak_from_this(),
                       [callerId](BrowserController& controller) { controller.RunShow(callerId, false); });
}

void BrowserController::RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) {
    // The captured pointer keeps the listener alive until the view has received it.
    DispatchToUiThread(weak_from_this(), [listener = std::move(listener)](BrowserController& controller) {
        controller.mBrowserView->RegisterListener(listener);
    });
}

void BrowserController::UnregisterListener() {
    DispatchToUiThread(weak_from_this(),
                       [](BrowserController& controller) { controller.mBrowserView->UnregisterListener(); });
}

void BrowserController::InvokeResetData(bool /*keepCertificate*/) {
    DispatchToUiThread(weak_from_this(), [](BrowserController& controller) { controller.RunResetData(); });
}

void BrowserController::RunNavigateTo(const std::string& url, int callerId) {
    // Comes before the navigation, so the origin is already stored when the page can set its first
    // cookie.
    RememberOrigin(url);
    // The log gets the result of UrlForLog, not the URL itself.
    const ScopedLogger scope(mLogger, LogLevel::Info, __FILE__, __LINE__, "BrowserController::NavigateTo",
                             L" url = " + quelvoutils::toWideString(UrlForLog(url)));
    SelectBrowserEngine(callerId);
    mBrowserView->NavigateTo(url);
}

// An origin that would break the stored list apart is not remembered.
void BrowserController::RememberOrigin(const std::string& url) {
    const std::string origin = OriginOfUrl(url);
    // insert reports whether the origin is new, so going to a known one again does not write the
    // configuration.
    if (IsStorableOrigin(origin) && mVisitedOrigins.insert(origin).second) {
        SaveCookieUrls();
    }
}

void BrowserController::RunShow(int callerId, bool show) {
    const ScopedLogger scope(mLogger, LogLevel::Info, __FILE__, __LINE__,
                             show ? "BrowserController::Show" : "BrowserController::Hide", L"");
    // Hiding selects an engine too, so even a first request to hide fixes the choice.
    SelectBrowserEngine(callerId);
    Notify(&IBrowserControllerObserver::OnBrowserRenderRequirementChanged, show);
    // The connect command runs only when this caller shows the browser, after the observers have
    // been told.
    if (show && callerId == kCefCallerId) {
        pluginutils::CommandManager::instance()->runCommandByName(
            CommandNames::ConnectToEcmCommand, std::make_shared<QuelvoSelectionContextStruct>());
    }
}

// The caller 4000 gets CEF when it asks first; every later request keeps the choice.
void BrowserController::SelectBrowserEngine(int callerId) {
    // None means that no choice has been made yet. If another caller asks first, the configuration
    // decides, and a later request from 4000 keeps that engine.
    if (mBrowserEngine == BrowserEngine::None) {
        mBrowserEngine =
            callerId == kCefCallerId ? BrowserEngine::Cef : readBrowserEngineForLogin(mConfigService);
    }
    // Passed on with each request, even when the choice is unchanged.
    mBrowserView->SetBrowserEngine(mBrowserEngine);
}

void BrowserController::DeleteCookies(const std::vector<std::string>& urls) {
    // The remembered sites go first and to the chosen engine alone; the caller's URLs then go to
    // the view without naming an engine.
    DeleteVisitedSiteCookies();
    mBrowserView->DeleteCookies(urls);
}

// The remembered sites, or after a restart the stored ones, go to the engine chosen in
// this run only (none while none is chosen); the list is emptied either way.
void BrowserController::DeleteVisitedSiteCookies() {
    // The stored list is read only when this run remembers no origin; the two are not merged.
    if (mVisitedOrigins.empty()) {
        mVisitedOrigins = LoadCookieUrls();
    }
    if (mVisitedOrigins.empty()) {
        return;
    }
    mBrowserView->DeleteCookiesForEngine(mBrowserEngine, {mVisitedOrigins.begin(), mVisitedOrigins.end()});
    // Cleared before saving, so the stored list is emptied too and the next call does not ask for
    // the same sites again.
    mVisitedOrigins.clear();
    SaveCookieUrls();
}

void BrowserController::SaveCookieUrls() {
    if (mConfigService) {
        // The whole set is written each time and replaces the stored text.
        mConfigService->setConfigValue(ConfigKeys::BrowserCookieUrls,
                                       quelvoutils::toWideString(CookieUrlsText(mVisitedOrigins)));
    }
}

std::set<std::string> BrowserController::LoadCookieUrls() {
    if (!mConfigService) {
        return {};
    }
    const std::shared_ptr<QarnUnified::ConfigValue> value =
        mConfigService->getConfigValue(ConfigKeys::BrowserCookieUrls);
    // A value that is missing or undefined reads as an empty set, just like a missing service.
    if (!value || !value->isDefined()) {
        return {};
    }
    return ParseCookieUrls(quelvoutils::toString(value->getValue()));
}

void BrowserController::ResetBrowser() {
    const ScopedLogger scope(mLogger, LogLevel::Info, __FILE__, __LINE__, "BrowserController::ResetBrowser",
                             L"");
    // Resets the view alone; the chosen engine and the remembered origins stay.
    if (mBrowserView) {
        mBrowserView->ResetView();
    }
}

void BrowserController::OnBrowserCloseRequested() {
    const ScopedLogger scope(mLogger, LogLevel::Info, __FILE__, __LINE__,
                             "BrowserController::OnBrowserCloseRequested", L"");
    // Closing the browser abandons the sign-in that is waiting for it.
    mSystemService->getLifeCycle()->cancelSingleSignOn();
}

// Every cookie of every engine, the CEF cache and the web view's data go; the stored
// list of sites stays until the next deletion or navigation writes it.
void BrowserController::RunResetData() {
    const ScopedLogger scope(mLogger, LogLevel::Info, __FILE__, __LINE__,
                             "BrowserController::InvokeResetData", L"");
    if (mBrowserView) {
        // An empty list asks for every cookie, not for none.
        mBrowserView->DeleteCookies({});
    }
    CefWrapper::Cef::markResetCefCache();
    zwv::MarkUserDataForCleanup(quelvoutils::toWideString(quelvoutils::FileUtils::getEdgeCacheDirectory()));
    mVisitedOrigins.clear();
    // The next request chooses the engine afresh, by its caller or by the configuration.
    mBrowserEngine = BrowserEngine::None;
}

void BrowserController::OnLifeCycleStateChanged() {
    const ScopedLogger scope(mLogger, LogLevel::Info, __FILE__, __LINE__,
                             "BrowserController::OnLifeCycleStateChanged", L"");
    // The state is read when this runs and is not passed in, so after several quick changes the
    // latest one counts. The display mode is true for SIGNEDIN alone.
    mBrowserView->SetDisplayMode(mSystemService->getLifeCycle()->getState() ==
                                 QarnUnified::LifeCycleStateEnum::SIGNEDIN);
}
