#include "pageloader.h"

#include "netutils/netutilsfactory.h"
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
    if (url == L"about:blank") {
        return {};
    }
    const auto client = qarn::netutils::NetUtilsFactory::createBasicHttpClient();
    if (!client) {
        return {kUnexpected, {}};
    }
    qarn::http::Response response;
    const HttpClientResult::Result result =
        client->execute(qarn::http::Request(PlekCoreUtils::toString(url)), response);
    if (result != HttpClientResult::SUCCESS) {
        return {WebErrorOf(result), {}};
    }
    return {response.getStatusCode(), response.getBody()};
}

}  // namespace webviewbackend
