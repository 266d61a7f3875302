#pragma once
// The markup fetch after a completed navigation of the web-view engine: when the page's
// markup arrives, the framework's listener (held strongly from the fetch's start) hears
// the navigation's result with the page's address and markup, on the UI thread, unless
// the engine already reported the page when the user gave it up. Then the handler
// leaves the engine's pending list.

#include <memory>

#include "browser/navigationhandler.h"
#include "qarn/ssobrowserlistener.h"
#include "secure/securestring.h"
#include "webview/fetchhtmlcontenthandler.h"

class HtmlContentHandler final : public zwv::FetchHtmlContentHandler,
                                 public std::enable_shared_from_this<HtmlContentHandler> {
public:
    HtmlContentHandler(std::shared_ptr<QarnUnified::SSOBrowserListener> listener,
                       QarnUnified::NavigationResultEnum::NavigationResult result, qarn::SecureString url,
                       PendingCompletion completion);

    void OnComplete(long code, std::string message) override;
    // Any thread: the report is posted to the UI thread.
    void OnHtmlContent(const std::string& html) override;

    QarnUnified::NavigationResultEnum::NavigationResult Result() const { return m_result; }
    const qarn::SecureString& Url() const { return m_url; }
    // On the UI thread: the page was reported without its markup; the markup that comes
    // later reports nothing more.
    void MarkReported() { m_reported = true; }
    bool Reported() const { return m_reported; }

private:
    void Report(const qarn::SecureString& html);

    std::shared_ptr<QarnUnified::SSOBrowserListener> m_listener;
    QarnUnified::NavigationResultEnum::NavigationResult m_result;
    qarn::SecureString m_url;
    PendingCompletion m_completion;
    bool m_reported = false;
};
