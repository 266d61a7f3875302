/*
 * Fetches a page by following redirects itself, one request per hop, so that it sees the headers
 * of each reply on the way. The result starts out as failed and becomes loaded only when a reply
 * without a redirect arrives. Cookies gathered before a failure stay in the result.
 */
#include "browsersim/pagefetch.h"

#include <algorithm>
#include <cctype>

#include "browsersim/siteaddress.h"
#include "netutils/netutilsfactory.h"

namespace browsersim {

namespace {

using qarn::http::HttpClientResult;

bool IsSetCookie(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == "set-cookie";
}

}  // namespace

FetchedPage FetchPage(const std::string& url) {
    FetchedPage page;
    page.url = url;
    const std::shared_ptr<qarn::http::HttpClient> client =
        qarn::netutils::NetUtilsFactory::createBasicHttpClient();
    if (!client) {
        page.failure = HttpClientResult::FAILED;
        return page;
    }
    // The bound is inclusive: hop 0 is the address asked for, and up to MaxRedirects redirects
    // follow it.
    for (long hop = 0; hop <= qarn::http::MaxRedirects; ++hop) {
        qarn::http::Response response;
        const HttpClientResult::Result result =
            client->execute(qarn::http::Request(page.url).followRedirects(false), response);
        if (result != HttpClientResult::SUCCESS) {
            page.failure = result;
            return page;
        }
        // This comes before the redirect check, so that cookies of redirecting replies are kept,
        // and while page.url still names the host that sent them.
        for (const auto& [name, value] : response.getHeaders()) {
            if (IsSetCookie(name)) {
                page.cookies.emplace_back(HostOf(page.url), value);
            }
        }
        if (response.getRedirectUrl().empty()) {
            page.outcome = FetchedPage::Outcome::Loaded;
            page.status = response.getStatusCode();
            page.body = response.getBody();
            return page;
        }
        if (!IsWebAddress(response.getRedirectUrl())) {
            page.failure = HttpClientResult::INVALID_URL;
            return page;
        }
        page.url = response.getRedirectUrl();
    }
    page.failure = HttpClientResult::TOO_MANY_REDIRECTS;
    return page;
}

}  // namespace browsersim
