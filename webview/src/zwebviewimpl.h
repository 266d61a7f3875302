#pragma once
// ZWebViewImpl: the library's web view (webview/zwebview.h). Its operations post actions
// to the back end's browser (zwebviewimpl.cpp), its sinks are registered per interface
// (zwebviewimpl_observers.cpp), and its initialisation is a chain of steps that the back
// end's callbacks drive (zwebviewimpl_init.cpp).

#include <memory>
#include <vector>

#include "actionmaker.h"
#include "check.h"
#include "webview/zwebview.h"
#include "webview/zwebviewapp.h"
#include "webviewcontract/browser.h"
#include "webviewcontract/classobject.h"
#include "webviewcontract/context.h"

namespace zwv {

class ZWebViewImpl final : public ListenerServe<ZWebView>, public std::enable_shared_from_this<ZWebViewImpl> {
public:
    explicit ZWebViewImpl(HWND parent);
    ~ZWebViewImpl() override;
    ZWebViewImpl(const ZWebViewImpl&) = delete;
    ZWebViewImpl& operator=(const ZWebViewImpl&) = delete;

    void AddObserver(std::shared_ptr<ZEventSink> sink) override;
    void RemoveObserver(std::shared_ptr<ZEventSink> sink) override;
    void Initialize(std::unique_ptr<WebViewConfig> config, std::weak_ptr<InitializeHandler> handler) override;
    HWND GetWindow() override;
    void PassToActiveView(std::uint32_t value) override;
    void Reload() override;
    void Show(bool visible) override;
    void Navigate(const std::wstring& url, const std::wstring& userAgent, const Headers& headers,
                  NavigationHandler* handler) override;
    void Navigate(const std::wstring& url, NavigationHandler* handler) override;
    void NavigateAlt(const std::wstring& url, const std::wstring& userAgent, const Headers& headers,
                     NavigationHandler* handler) override;
    void NavigateAlt(const std::wstring& url, NavigationHandler* handler) override;
    void Post(const std::wstring& url, const std::wstring& text, const std::string& body,
              const Headers& headers, NavigationHandler* handler) override;
    void UpdateUserAgent(UserAgentVisitorHandler* visitor) override;
    void ExecuteScript(const std::wstring& script, ScriptResultHandler* handler) override;
    int GetZoomScale() override;
    void SetZoomScale(int percent) override;
    bool GetFocusState() override;
    void SetFocusState(bool focused) override;
    void FetchHtmlContent(FetchHtmlContentHandler* handler) override;
    void GetCookies(const std::wstring& url, CookieHandler* handler) override;
    void DeleteCookies(const std::wstring& url) override;
    std::wstring GetActiveUri() override;
    void VisitSetting(SettingsVisitorHandler* visitor) override;

private:
    // Posts the action of kind N to the browser; false, with the check line, without one.
    template <int N, class... P>
    bool PostAction(bool wait, P... parts) {
        if (!browser_) {
            CheckFailed("browser_");
            return false;
        }
        browser_->Post(MakeAction<N>(InFlightList(), std::move(parts)...), wait);
        return true;
    }
    // The getter of the in-flight list that each action refers back to: it holds the view
    // weakly and the application (and so the back ends) strongly.
    wv2::Wv2Action::OwnerListGetter InFlightList();
    // The browser's active view; null, with the check line, when there is none.
    std::shared_ptr<wv2::ActiveView> ActiveView();
    void PostNavigation(int kind, const std::wstring& url, const std::wstring& userAgent,
                        const Headers& headers, NavigationHandler* handler);

    // Registration of a sink, per interface (zwebviewimpl_observers.cpp).
    void AddNavigationObserver(const std::shared_ptr<ZEventSink>& sink);
    void AddLifecycleObserver(const std::shared_ptr<ZEventSink>& sink);
    void AddCredentialObserver(const std::shared_ptr<ZEventSink>& sink);
    void AddFocusObserver(const std::shared_ptr<ZEventSink>& sink);

    // The initialisation's steps (zwebviewimpl_init.cpp).
    void CheckRuntime(std::shared_ptr<wv2::Settings> settings, std::weak_ptr<InitializeHandler> handler,
                      int unknownStatuses);
    void OnRuntimeStatus(std::weak_ptr<InitializeHandler> handler, int status, int unknownStatuses);
    void RunInstaller(std::weak_ptr<InitializeHandler> handler);
    void CreateBrowser(std::weak_ptr<InitializeHandler> handler);
    static void OnBrowserCreated(std::weak_ptr<ZWebViewImpl> view, wv2::SharedText initialUrl,
                                 std::weak_ptr<InitializeHandler> handler);

    HWND m_parent;
    wv2::Placement m_placement;
    bool m_placementFlag = false;
    std::shared_ptr<wv2::Context> context_;
    std::shared_ptr<wv2::Browser> browser_;
    wv2::Wv2Action::OwnerList m_inFlight;
};

}  // namespace zwv
