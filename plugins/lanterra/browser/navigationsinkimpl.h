#pragma once
// The web-view engine's sink of its web view's navigations. Each completed navigation,
// brought to the UI thread, is logged, mapped to its result (the offline new-tab page by
// the status of the navigation before it) and handed to the engine; then the page's
// user-name field gets the focus a second later, whatever the result.

#include <functional>
#include <memory>

#include "host/pluginruntime.h"
#include "qarn/ssobrowserlistener.h"
#include "secure/securestring.h"
#include "webview/navigationsink.h"
#include "webview/zwebview.h"

class NavigationSinkImpl final : public zwv::NavigationSink,
                                 public std::enable_shared_from_this<NavigationSinkImpl> {
public:
    using ResultCallback =
        std::function<void(QarnUnified::NavigationResultEnum::NavigationResult, const qarn::SecureString&)>;

    NavigationSinkImpl(IPluginRuntime* runtime, std::weak_ptr<zwv::ZWebView> webView,
                       ResultCallback callback);

    void Reserved0() override {}
    long OnNavigationNotice1(std::uint64_t, const std::wstring&) override { return 0; }
    long OnNavigationNotice2(std::uint64_t, const std::wstring&) override { return 0; }
    // Any thread: the rest happens on the UI thread.
    long on_NavigationCompleted(std::uint64_t navigationId, const std::wstring& url, long status) override;

    static constexpr wchar_t kFocusUserNameScript[] =
        L"setTimeout(()=>{ let el = document.getElementById('username'); if (el) el.focus()}, 1000)";

private:
    void Completed(const std::wstring& url, long status);

    IPluginRuntime* m_runtime;
    std::weak_ptr<zwv::ZWebView> m_webView;
    ResultCallback m_callback;
    long m_previousStatus = 0;
};
