// A web view's initialisation: the user data cleaned up when its marker asks for it, the
// configuration handed to the back end's settings, the runtime examined (and installed
// when the back end says so), the browser made, and the outcome told to the caller's
// handler. The steps after the first run in the back end's callbacks, each of which
// holds the view, so that it lives while the back end keeps one.

#include <utility>

#include "callback.h"
#include "sharedtext.h"
#include "uithreadstep.h"
#include "userdatacleanup.h"
#include "win32/messagebox.h"
#include "zwebviewimpl.h"

namespace zwv {

namespace {

// Unknown runtime statuses in a row after which the check gives up.
constexpr int kMostUnknownStatuses = 3;

// Failures reach the caller as OnComplete with code -1, while success is told through
// OnInitialized. The handler is held weakly through the whole chain; if it is gone, the failure is
// dropped silently.
void ReportFailure(const std::weak_ptr<InitializeHandler>& handler, const char* message) {
    if (const std::shared_ptr<InitializeHandler> alive = handler.lock()) {
        alive->OnComplete(-1, message);
    }
}

// The configuration object is destroyed when Initialize returns, but later steps run in callbacks.
// They read the skip flag, the download link and the initial URL from these settings, so a new
// option that a later step needs must be stored here too.
void StoreConfig(wv2::Settings& settings, const WebViewConfig& config) {
    settings.SetInitialUrl(Shared(config.initialUrl));
    settings.SetSkipRuntimeCheck(config.skipRuntimeCheck);
    settings.SetInstallRuntimeAutomatically(config.installRuntimeAutomatically);
    settings.SetDownloadLink(Shared(config.runtimeDownloadLink));
    settings.SetCacheFolder(Shared(config.cacheFolder));
    settings.SetExtraText(Shared(config.extraText));
    settings.SetUserDataFolder(Shared(config.userDataFolder));
    settings.SetLanguage(Shared(config.language));
    settings.SetBrowserArguments(Shared(config.browserArguments));
}

void ShowRuntimeMissing() {
    RunOnUiThread([] {
        MessageBoxW(nullptr, L"WebView Runtime not installed", L"WebView Runtime Installation status", MB_OK);
    });
}

// Null means either that there is no context or that the context handed out no installer; callers
// cannot tell the two apart.
std::shared_ptr<wv2::Installer> InstallerOf(const std::shared_ptr<wv2::Context>& context) {
    std::shared_ptr<wv2::Installer> installer;
    if (context) {
        context->Installer(installer);
    }
    return installer;
}

}  // namespace

// A missing application, configuration, proxy, settings object or installer ends the chain with a
// check line only, without a call to the handler. The handler is told of a failure from the
// creation of the context onwards.
void ZWebViewImpl::Initialize(std::unique_ptr<WebViewConfig> config,
                              std::weak_ptr<InitializeHandler> handler) {
    const std::shared_ptr<ZWebViewApp> app = GetWebViewApp();
    if (!app || !config) {
        CheckFailed("s_app && cfg");
        return;
    }
    const std::shared_ptr<EBDllProxy> proxy = app->GetProxy();
    if (!proxy) {
        CheckFailed("proxy");
        return;
    }
    // Runs before the settings, context and browser that depend on this folder are created, so the
    // clean-up does not touch data already in use by them.
    CleanUpUserData(config->userDataFolder);
    std::shared_ptr<wv2::Settings> settings;
    proxy->CreateSettings(settings);
    if (!settings) {
        CheckFailed("settings");
        return;
    }
    StoreConfig(*settings, *config);
    // The folder is read back from the settings, not taken from the configuration, so the
    // installer gets the value the settings actually hold.
    wv2::SharedText cacheFolder;
    settings->GetCacheFolder(cacheFolder);
    std::shared_ptr<wv2::Installer> installer;
    proxy->CreateInstaller(installer, cacheFolder);
    if (!installer) {
        CheckFailed("installer");
        return;
    }
    proxy->CreateContext(context_, settings, installer);
    if (!context_) {
        ReportFailure(handler, "failed to initialize WebView2 runtime.");
        return;
    }
    CheckRuntime(std::move(settings), std::move(handler), 0);
}

void ZWebViewImpl::CheckRuntime(std::shared_ptr<wv2::Settings> settings,
                                std::weak_ptr<InitializeHandler> handler, int unknownStatuses) {
    if (!context_) {
        CheckFailed("context_");
        return;
    }
    const std::shared_ptr<wv2::Installer> installer = InstallerOf(context_);
    if (!installer) {
        CheckFailed("installer");
        return;
    }
    if (!settings) {
        CheckFailed("settings");
        return;
    }
    // Skipping counts as a ready runtime and goes on at once, without a callback. CreateBrowser
    // still asks the installer whether the runtime is usable.
    if (settings->SkipRuntimeCheck()) {
        OnRuntimeStatus(std::move(handler), wv2::kRuntimeReady, unknownStatuses);
        return;
    }
    wv2::SharedText link;
    settings->GetDownloadLink(link);
    installer->CheckRuntime(settings->InstallRuntimeAutomatically(), TextOf(link),
                            [self = shared_from_this(), handler, unknownStatuses](int status) {
                                self->OnRuntimeStatus(handler, status, unknownStatuses);
                                return 0;
                            });
}

void ZWebViewImpl::OnRuntimeStatus(std::weak_ptr<InitializeHandler> handler, int status,
                                   int unknownStatuses) {
    switch (status) {
        case wv2::kRuntimeToInstall:
            RunInstaller(std::move(handler));
            return;
        case wv2::kRuntimeMissing:
            // The handler hears of the failure before the message box is requested.
            ReportFailure(handler, "WebView2 runtime has not been installed.");
            ShowRuntimeMissing();
            return;
        case wv2::kRuntimeReady:
            CreateBrowser(std::move(handler));
            return;
        default:
            break;
    }
    // Another status asks again, a few times in a row; then the check gives up once.
    if (unknownStatuses + 1 >= kMostUnknownStatuses) {
        ReportFailure(handler, "failed to run runtime installer.");
        return;
    }
    // The settings are not passed along with the status, so they are fetched again from the
    // context. If that yields none, CheckRuntime stops with a check line.
    std::shared_ptr<wv2::Settings> settings;
    if (context_) {
        context_->GetSettings(settings);
    }
    CheckRuntime(std::move(settings), std::move(handler), unknownStatuses + 1);
}

void ZWebViewImpl::RunInstaller(std::weak_ptr<InitializeHandler> handler) {
    if (!context_) {
        CheckFailed("context_");
        return;
    }
    const std::shared_ptr<wv2::Installer> installer = InstallerOf(context_);
    if (!installer) {
        CreateBrowser(std::move(handler));
        return;
    }
    // The chain resumes in the callback: only kRuntimeInstalled leads on to the browser, and any
    // other result is reported as a failed installation.
    installer->InstallRuntime([self = shared_from_this(), handler](int result) {
        if (result == wv2::kRuntimeInstalled) {
            self->CreateBrowser(handler);
        } else {
            ReportFailure(handler, "failed to install WebView2 runtime.");
        }
        return 0;
    });
}

void ZWebViewImpl::CreateBrowser(std::weak_ptr<InitializeHandler> handler) {
    const std::shared_ptr<wv2::Installer> installer = InstallerOf(context_);
    // This test also covers a null context_, for which InstallerOf returns null; the use of
    // context_ further down relies on it.
    if (!installer) {
        CheckFailed("context_ && context_->Installer()");
        return;
    }
    if (!installer->IsRuntimeUsable()) {
        ReportFailure(handler, "Please install WebView2 runtime manually.");
        return;
    }
    const std::shared_ptr<ZWebViewApp> app = GetWebViewApp();
    if (!app) {
        CheckFailed("s_app");
        return;
    }
    const std::shared_ptr<EBDllProxy> proxy = app->GetProxy();
    if (!proxy) {
        CheckFailed("proxy");
        return;
    }
    // The counterpart of RemoveView in the destructor, whose result decides whether the
    // application is dropped.
    app->AddView(weak_from_this());
    // On a repeated initialisation the old browser is closed before a new one is requested. Until
    // the new one is stored at the end, browser_ is null and operations on the view only leave
    // check lines.
    if (browser_) {
        browser_->Close();
        browser_.reset();
    }
    wv2::SharedText initialUrl;
    std::shared_ptr<wv2::Settings> settings;
    context_->GetSettings(settings);
    if (settings) {
        settings->GetInitialUrl(initialUrl);
    }
    // Unlike the callbacks of the runtime check and the installer, this one holds the view weakly,
    // so waiting for a browser does not keep the view alive. The browser passed in is ignored,
    // since browser_ is filled from the out parameter.
    base::Callback created([view = weak_from_this(), initialUrl, handler](std::shared_ptr<wv2::Browser>&&) {
        OnBrowserCreated(view, initialUrl, handler);
    });
    std::shared_ptr<wv2::Browser> browser;
    proxy->CreateBrowser(browser, m_parent, m_placement, m_placementFlag, context_, &created);
    browser_ = std::move(browser);
}

// Static because the view may be gone by the time the browser is ready. The handler is told in
// either case, with an empty pointer when there is no view left.
void ZWebViewImpl::OnBrowserCreated(std::weak_ptr<ZWebViewImpl> view, wv2::SharedText initialUrl,
                                    std::weak_ptr<InitializeHandler> handler) {
    const std::shared_ptr<ZWebViewImpl> alive = view.lock();
    if (alive) {
        // Sinks added before the browser existed could not be registered, and a new browser knows
        // none of the earlier ones, so the whole list is registered here. The loop runs over a
        // copy, so changes to listeners_ cannot disturb it.
        for (const std::shared_ptr<ZEventSink>& sink : std::vector(alive->listeners_)) {
            alive->AddObserver(sink);
        }
        // The URL pointer is still null when the context gave no settings, so it is dereferenced
        // only after TextOf has yielded a text that is not empty.
        if (!TextOf(initialUrl).empty()) {
            alive->Navigate(*initialUrl, nullptr);
        }
    }
    if (const std::shared_ptr<InitializeHandler> told = handler.lock()) {
        told->OnInitialized(alive ? std::weak_ptr<ZWebView>(alive) : std::weak_ptr<ZWebView>());
    }
}

}  // namespace zwv
