/*
 * Passes a fetched page on to the listener at most once, then gives the handler to the completion
 * it was built with.
 */
#include "browser/htmlcontenthandler.h"

#include "browser/navigationreport.h"
#include "common/uithreaddispatch.h"

HtmlContentHandler::HtmlContentHandler(std::shared_ptr<QarnUnified::SSOBrowserListener> listener,
                                       QarnUnified::NavigationResultEnum::NavigationResult result,
                                       qarn::SecureString url, PendingCompletion completion)
    : m_listener(std::move(listener)),
      m_result(result),
      m_url(std::move(url)),
      m_completion(std::move(completion)) {}

void HtmlContentHandler::OnComplete(long code, std::string /*message*/) {
    if (code == 0 && m_completion) {
        m_completion(shared_from_this());
    }
}

void HtmlContentHandler::OnHtmlContent(const std::string& html) {
    // The closure owns the handler and a secure copy of the markup, since html is only a reference
    // and a completion may drop the list's hold first.
    PostToUiThread([self = shared_from_this(), page = qarn::SecureString(html)] { self->Report(page); });
}

void HtmlContentHandler::Report(const qarn::SecureString& html) {
    if (m_listener && !m_reported) {
        // Set before the listener is called, so that an abort made from inside that call finds the
        // page already reported.
        m_reported = true;
        TellNavigationResult(*m_listener, m_result, m_url, html);
    }
    // Runs even when nothing was reported, so an aborted fetch still leaves the list.
    if (m_completion) {
        m_completion(shared_from_this());
    }
}
