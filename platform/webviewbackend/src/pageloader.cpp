/*
 * Fetches a page and folds a transport failure into the status field that otherwise carries the
 * reply's own status, so a caller tells the two apart by value alone.
 */
#include "pageloader.h"

#include "browsersim/pagefetch.h"
#include "plekcoreutils/stringutils.h"

namespace webviewbackend {

namespace {

using qarn::http::HttpClientResult;

long WebErrorOf(HttpClientResult::Result result) {
    switch (result) {
        case HttpClientResult::TLS_FAILURE:
            return kCertificateRefused;
        case HttpClientResult::TIMEOUT:
            return kTimedOut;
        case HttpClientResult::NETWORK_ERROR:
            return kCannotConnect;
        case HttpClientResult::CANCELLED:
            return kCancelled;
        case HttpClientResult::TOO_MANY_REDIRECTS:
            return kRedirectFailed;
        default:
            return kUnexpected;
    }
}

}  // namespace

LoadedPage LoadPage(const std::wstring& url) {
    // The match is exact: "about:blank#x" or another letter case goes on to the fetch.
    if (url == L"about:blank") {
        return {0, {}, url};
    }
    const browsersim::FetchedPage page = browsersim::FetchPage(PlekCoreUtils::toString(url));
    const std::wstring landed = PlekCoreUtils::toWideString(page.url);
    // A failure drops the body but keeps the address reached: a timeout gives {7, empty, landed}.
    if (page.outcome != browsersim::FetchedPage::Outcome::Loaded) {
        return {WebErrorOf(page.failure), {}, landed};
    }
    return {page.status, page.body, landed};
}

}  // namespace webviewbackend
