/*
 * Moves each completed navigation to the UI thread, where Completed reports it and then remembers
 * its status for the next one.
 */
#include "browser/navigationsinkimpl.h"

#include "browser/browserurls.h"
#include "browser/navigationresult.h"
#include "common/hostlog.h"
#include "common/uithreaddispatch.h"
#include "quelvoutils/stringutils.h"

NavigationSinkImpl::NavigationSinkImpl(IPluginRuntime* runtime, std::weak_ptr<zwv::ZWebView> webView,
                                       ResultCallback callback)
    : m_runtime(runtime), m_webView(std::move(webView)), m_callback(std::move(callback)) {}

long NavigationSinkImpl::on_NavigationCompleted(std::uint64_t /*navigationId*/, const std::wstring& url,
                                                long status) {
    // The address is captured by value, since the reference need not outlive this call.
    DispatchToUiThread(weak_from_this(),
                       [url, status](NavigationSinkImpl& sink) { sink.Completed(url, status); });
    return 0;
}

void NavigationSinkImpl::Completed(const std::wstring& url, long status) {
    HostLog({m_runtime, LogLevel::Trace, "NavigationSinkImpl::on_NavigationCompleted"},
            L"[wv2] navigation completed, url: ", UrlForLog(url).c_str(), L", httpcode: ", status);
    if (m_callback) {
        m_callback(WebViewNavigationResult(url, status, m_previousStatus),
                   qarn::SecureString(quelvoutils::toString(url)));
    }
    // Stored only after the mapping, which needs the status of the navigation before: a page
    // ending with 5 followed by the offline page yields CERTIFICATE_ERROR.
    m_previousStatus = status;
    // The sink is registered with this same web view, so it holds it weakly to avoid keeping it
    // alive.
    if (const std::shared_ptr<zwv::ZWebView> webView = m_webView.lock()) {
        webView->ExecuteScript(kFocusUserNameScript, nullptr);
    }
}
