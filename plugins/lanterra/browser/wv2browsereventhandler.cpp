/*
 * Runs the web-view engine for the browser view. The web view is made by the first NavigateTo, not
 * by CreateBrowser, and most requests before that have no effect. Handlers reach the web view as
 * plain pointers, so m_pending owns them until their completion takes them off. A finished page
 * comes in through the navigation sink, starts a markup fetch, and reaches the listener from that
 * fetch. Callbacks refer to this object weakly, so it must be owned by a shared_ptr, and the
 * pending list is changed on the UI thread.
 */
#include "browser/wv2browsereventhandler.h"

#include <algorithm>

#include "browser/browserurls.h"
#include "browser/focuschangesinkimpl.h"
#include "browser/htmlcontenthandler.h"
#include "browser/initializehandler.h"
#include "browser/navigationhandler.h"
#include "browser/navigationreport.h"
#include "browser/navigationsinkimpl.h"
#include "common/hostlog.h"
#include "common/servicelookup.h"
#include "common/uithreaddispatch.h"
#include "plekcoreutils/fileutils.h"
#include "plekcoreutils/propertyfileutil.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/fileutils.h"
#include "quelvoutils/stringutils.h"
#include "quelvoutils/urlutils.h"
#include "webview/cleanupmarker.h"
#include "webview/zwebviewapp.h"

namespace {

constexpr char kDisableUniqueWindowClass[] = "DisableEdgeWebViewUniqueWindowClass";

// Used both for the web view's settings and for the cleanup mark, so that the two name the same
// folder.
std::wstring DataFolder() {
    return quelvoutils::toWideString(quelvoutils::FileUtils::getEdgeCacheDirectory());
}

// A missing service or value gives an empty string, so callers cannot tell unset from empty;
// DefinedConfigText keeps that difference.
std::wstring ConfigText(const std::shared_ptr<QarnUnified::ConfigService>& config, const wchar_t* key) {
    if (!config) {
        return {};
    }
    const std::shared_ptr<QarnUnified::ConfigValue> value = config->getConfigValue(key);
    return value ? value->getValue() : std::wstring();
}

// A value that is defined but empty still comes back as text, which keeps ReadSettings from
// turning to the bootstrap file.
std::optional<std::wstring> DefinedConfigText(const std::shared_ptr<QarnUnified::ConfigService>& config,
                                              const wchar_t* key) {
    if (!config) {
        return std::nullopt;
    }
    const std::shared_ptr<QarnUnified::ConfigValue> value = config->getConfigValue(key);
    if (!value || !value->isDefined()) {
        return std::nullopt;
    }
    return value->getValue();
}

// The library's steps for the UI thread (the message box of a missing runtime) go
// through the plug-in's UI queue.
void PostLibraryStepsToUiThread() {
    zwv::SetUiThreadPoster([](std::function<void()> step) { PostToUiThread(std::move(step)); });
}

// The list mixes handler types, so each entry is tested by a dynamic cast; the oldest match wins,
// and null means none is pending.
template <class Handler>
std::shared_ptr<Handler> FirstPending(const std::vector<std::shared_ptr<zwv::ZEventHandler>>& pending) {
    for (const std::shared_ptr<zwv::ZEventHandler>& handler : pending) {
        if (auto found = std::dynamic_pointer_cast<Handler>(handler)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Wv2BrowserEventHandler::Wv2BrowserEventHandler(IPluginRuntime* runtime,
                                               QarnUnified::ServiceFactory* serviceFactory)
    : m_runtime(runtime), m_serviceFactory(serviceFactory) {}

Wv2BrowserEventHandler::~Wv2BrowserEventHandler() { TearDownWebView(); }

HWND Wv2BrowserEventHandler::CreateBrowser(HWND parentWindow, HVEXAWND hostWindow) {
    m_parentWindow = parentWindow;
    m_hostWindow = hostWindow;
    // There is no window to answer yet: the windows stored above are used when the first
    // NavigateTo makes the web view, so this call has to come before it.
    return nullptr;
}

HWND Wv2BrowserEventHandler::GetBrowserWindow() { return zWebView_ ? zWebView_->GetWindow() : nullptr; }

void Wv2BrowserEventHandler::DeleteCookies(const std::vector<std::string>& urls) {
    if (!zWebView_) {
        return;
    }
    // Without this branch an empty list would skip the loop below and delete nothing.
    if (urls.empty()) {
        zWebView_->DeleteCookies(L"");
        return;
    }
    for (const std::string& url : urls) {
        zWebView_->DeleteCookies(quelvoutils::toWideString(url));
    }
}

void Wv2BrowserEventHandler::NavigateTo(std::string url) {
    HostLog({m_runtime, LogLevel::Trace, "Wv2BrowserEventHandler::NavigateTo"}, L"navigate to[",
            UrlForLog(url).c_str(), L"]");
    if (!zWebView_) {
        // The first address travels in the web view's configuration as its initial address, so no
        // NavigationHandler is made for it.
        createBrowser(m_parentWindow, url);
        return;
    }
    auto handler = std::make_shared<NavigationHandler>(Completion());
    // Listed before Navigate or Park, because the web view gets only a plain pointer and a
    // completion may arrive at once.
    m_pending.push_back(handler);
    std::wstring wideUrl = quelvoutils::toWideString(url);
    // No InitializeHandler in the list means that it has already completed with code 0. Either way
    // past initialisation, the navigation starts directly.
    const std::shared_ptr<InitializeHandler> initialize = FirstPending<InitializeHandler>(m_pending);
    if (!initialize || initialize->Initialized()) {
        zWebView_->Navigate(wideUrl, handler.get());
        return;
    }
    // Only the last navigation before the initialisation survives; the one it replaces
    // never starts.
    if (const std::shared_ptr<NavigationHandler> replaced = initialize->Park(std::move(wideUrl), handler)) {
        RemovePendingHandler(replaced);
    }
}

void Wv2BrowserEventHandler::createBrowser(HWND parentWindow, const std::string& url) {
    if (zWebView_) {
        HostLog({m_runtime, LogLevel::Trace, "Wv2BrowserEventHandler::createBrowser"},
                L"Browser has been created");
        // NavigateTo calls createBrowser only while there is no web view, so the two do not call
        // each other endlessly.
        NavigateTo(url);
        return;
    }
    // Installed before the web view is made, so that steps the library raises during creation or
    // initialisation already have their route.
    PostLibraryStepsToUiThread();
    zWebView_ = zwv::CreateWebView(parentWindow);
    if (!zWebView_) {
        HostLog({m_runtime, LogLevel::Trace, "Wv2BrowserEventHandler::createBrowser"},
                L"failed to create zwebview");
        return;
    }
    const Wv2Settings settings = ReadSettings(url);
    auto config = std::make_unique<zwv::WebViewConfig>(MakeWebViewConfig(settings));
    // The InitializeHandler sits in this object's own m_pending, so a strong capture would form a
    // cycle and keep both alive.
    std::weak_ptr<Wv2BrowserEventHandler> weakSelf = weak_from_this();
    // The initial address is copied from config here, before Initialize takes config over.
    auto initialize = std::make_shared<InitializeHandler>(
        Completion(), config->initialUrl, [weakSelf](const std::wstring& waiting) {
            if (const std::shared_ptr<Wv2BrowserEventHandler> self = weakSelf.lock()) {
                self->ReportFailedInitialisation(waiting);
            }
        });
    // The handler is listed and the sinks are added before Initialize, so a report made during
    // that call finds them in place.
    m_pending.push_back(initialize);
    AddSinks();
    zWebView_->Initialize(std::move(config), initialize);
    // Tested again because a callback during Initialize could reach TearDownWebView and empty the
    // member. The web view starts hidden until ShowBrowser(true).
    if (zWebView_) {
        zWebView_->Show(false);
    }
}

Wv2Settings Wv2BrowserEventHandler::ReadSettings(const std::string& url) {
    Wv2Settings settings;
    settings.initialUrl = quelvoutils::toWideString(url);
    settings.dataFolder = DataFolder();
    settings.language =
        m_runtime ? quelvoutils::getCloudFormatLocale(m_runtime->GetUILanguage()) : std::wstring();
    // Without a service factory only the address, folder and language are filled in, and
    // m_forceReload keeps its earlier value.
    if (m_serviceFactory == nullptr) {
        return settings;
    }
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory);
    settings.configured = true;
    settings.installAutomatically = ConfigText(config, L"InstallEdgeRuntimeAutomatically");
    settings.downloadLink = ConfigText(config, L"EdgeRuntimeDownloadLink");
    settings.engineForLogin = ConfigText(config, L"BrowserEngineForLogin");
    settings.engineForCustomTab = ConfigText(config, L"BrowserEngineForCustomTab");
    // Reading the settings also sets this member, which ShowBrowser uses later. Case does not
    // matter, and a missing value compares as empty and gives false.
    m_forceReload =
        PlekCoreUtils::caseInsensitiveStringCompare(ConfigText(config, L"SSOForceReload"), L"TRUE") == 0;
    settings.disableUniqueWindowClass = DefinedConfigText(config, L"DisableEdgeWebViewUniqueWindowClass");
    // The bootstrap file is read only when the configuration service does not define the setting,
    // so a defined value takes precedence.
    if (!settings.disableUniqueWindowClass) {
        const PlekCoreUtils::PropertyFileUtil bootstrap(PlekCoreUtils::FileUtils::getBootstrapFilePath());
        settings.bootstrapDisableUniqueWindowClass = bootstrap.getValue(kDisableUniqueWindowClass);
    }
    return settings;
}

// The checks by type keep one sink of each kind per web view. The focus sink keeps the host window
// known at this moment; a later CreateBrowser does not change it.
void Wv2BrowserEventHandler::AddSinks() {
    if (!zWebView_->HasListener<NavigationSinkImpl>()) {
        std::weak_ptr<Wv2BrowserEventHandler> weakSelf = weak_from_this();
        zWebView_->AddListener(std::make_shared<NavigationSinkImpl>(
            m_runtime, zWebView_,
            [weakSelf](QarnUnified::NavigationResultEnum::NavigationResult result,
                       const qarn::SecureString& url) {
                if (const std::shared_ptr<Wv2BrowserEventHandler> self = weakSelf.lock()) {
                    self->OnNavigationResult(result, url);
                }
            }));
    }
    if (!zWebView_->HasListener<FocusChangeSinkImpl>()) {
        zWebView_->AddListener(std::make_shared<FocusChangeSinkImpl>(m_hostWindow));
    }
}

// Completions may come from any thread, so the removal is dispatched to the UI thread, and
// m_pending needs no lock. The closure shares ownership of the handler, which therefore outlives
// its own completion call.
PendingCompletion Wv2BrowserEventHandler::Completion() {
    return [weakSelf = weak_from_this()](std::shared_ptr<zwv::ZEventHandler> handler) {
        DispatchToUiThread(weakSelf, [handler = std::move(handler)](Wv2BrowserEventHandler& self) {
            self.RemovePendingHandler(handler);
        });
    };
}

void Wv2BrowserEventHandler::RemovePendingHandler(const std::shared_ptr<zwv::ZEventHandler>& handler) {
    // Erasing a handler that is no longer listed does nothing, so a navigation that completes
    // twice is harmless.
    std::erase(m_pending, handler);
}

void Wv2BrowserEventHandler::RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) {
    HostLog({m_runtime, LogLevel::Detail, "Wv2BrowserEventHandler::RegisterListener"},
            L"registering listener");
    // Kept weakly, so registering does not prolong the listener's life.
    m_listener = listener;
}

void Wv2BrowserEventHandler::UnregisterListener() {
    HostLog({m_runtime, LogLevel::Detail, "Wv2BrowserEventHandler::UnregisterListener"},
            L"unregistering listener");
    m_listener.reset();
}

void Wv2BrowserEventHandler::GetContentSize(int* width, int* height) { ReportNoContentSize(width, height); }

void Wv2BrowserEventHandler::GetZoom(unsigned int* percent) {
    if (percent != nullptr) {
        *percent = zWebView_ ? static_cast<unsigned int>(zWebView_->GetZoomScale()) : kZoomWithoutWebView;
    }
}

void Wv2BrowserEventHandler::SetZoom(const unsigned int& percent) {
    if (zWebView_) {
        zWebView_->SetZoomScale(static_cast<int>(percent));
    }
}

// The web view takes the focus whatever is asked: the view asks only to give it.
void Wv2BrowserEventHandler::SetFocus(bool /*focus*/) {
    if (zWebView_) {
        zWebView_->SetFocusState(true);
    }
}

void Wv2BrowserEventHandler::ShowBrowser(bool show) {
    if (!zWebView_) {
        HostLog({m_runtime, LogLevel::Trace, "Wv2BrowserEventHandler::ShowBrowser"},
                L"[wv2] ShowBrowser called but zWebView_ is null, show: ", show);
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "Wv2BrowserEventHandler::ShowBrowser"},
            L"[wv2] ShowBrowser called with show: ", show);
    zWebView_->Show(show);
    // The reload happens once: the first show clears the flag, and it can be set again only when
    // createBrowser reads the settings for a new web view.
    if (show && m_forceReload) {
        m_forceReload = false;
        zWebView_->Reload();
    }
    if (!show) {
        HostLog({m_runtime, LogLevel::Trace, "Wv2BrowserEventHandler::ShowBrowser"},
                L"[wv2] WebView2 browser hidden successfully");
    }
}

void Wv2BrowserEventHandler::ResetView() {
    HostLog({m_runtime, LogLevel::Trace, "Wv2BrowserEventHandler::ResetView"}, L"reset wv2 browser");
    // The stored windows and the listener survive, so the next NavigateTo builds a new web view
    // with settings read afresh.
    TearDownWebView();
}

// The first pending fetch's page is reported without its markup, once (its markup,
// when it comes, reports nothing more); with none pending, a failure without address.
void Wv2BrowserEventHandler::AbortNavigation() {
    const std::shared_ptr<HtmlContentHandler> fetch = FirstPending<HtmlContentHandler>(m_pending);
    if (fetch && fetch->Reported()) {
        return;
    }
    const QarnUnified::NavigationResultEnum::NavigationResult result =
        fetch ? fetch->Result() : QarnUnified::NavigationResultEnum::OTHER_ERROR;
    // A pending fetch for a successful page is left to report itself with its markup. With no
    // fetch pending the result is OTHER_ERROR, so this test passes and a failure is told.
    if (result == QarnUnified::NavigationResultEnum::SUCCESS || m_listener.expired()) {
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "Wv2BrowserEventHandler::AbortNavigation"},
            L"Abort navigation due to page error.");
    if (fetch) {
        // Marked before the listener hears of it, so that an abort made from inside that call
        // returns early.
        fetch->MarkReported();
    }
    Report(result, fetch ? fetch->Url() : qarn::SecureString());
}

void Wv2BrowserEventHandler::OnNavigationResult(QarnUnified::NavigationResultEnum::NavigationResult result,
                                                const qarn::SecureString& url) {
    std::shared_ptr<QarnUnified::SSOBrowserListener> listener = m_listener.lock();
    if (!listener || !zWebView_) {
        return;
    }
    // The fetch takes the strong reference, so UnregisterListener does not silence a fetch already
    // under way.
    auto fetch = std::make_shared<HtmlContentHandler>(std::move(listener), result, url, Completion());
    // Owned by the list before the fetch starts, since the web view gets only a plain pointer.
    m_pending.push_back(fetch);
    zWebView_->FetchHtmlContent(fetch.get());
}

void Wv2BrowserEventHandler::ReportFailedInitialisation(const std::wstring& url) {
    // No page was loaded, so the listener gets the waiting address with empty markup.
    Report(QarnUnified::NavigationResultEnum::OTHER_ERROR, qarn::SecureString(quelvoutils::toString(url)));
}

void Wv2BrowserEventHandler::Report(QarnUnified::NavigationResultEnum::NavigationResult result,
                                    const qarn::SecureString& url) {
    if (const std::shared_ptr<QarnUnified::SSOBrowserListener> listener = m_listener.lock()) {
        TellNavigationResult(*listener, result, url, qarn::SecureString());
    }
}

void Wv2BrowserEventHandler::TearDownWebView() {
    if (zWebView_) {
        // The sinks go first, then the web view, and only then the pending handlers, because the
        // web view may still hold plain pointers to them.
        zWebView_->RemoveListener<NavigationSinkImpl>();
        zWebView_->RemoveListener<FocusChangeSinkImpl>();
        zWebView_.reset();
    }
    m_pending.clear();
    // Comes last, once this object has let go of the web view that used the folder; it runs even
    // if none was made.
    zwv::MarkUserDataForCleanup(DataFolder());
}
