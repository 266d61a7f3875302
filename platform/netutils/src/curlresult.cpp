/*
 * Translates between libcurl and the client's own results, keeping no state. IsHttpUrl screens an
 * address before a transfer handle is made for it, and ResultForCurlCode names the outcome once
 * the transfer has ended.
 */
#include "curlresult.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qarn::netutils {

using http::HttpClientResult;

HttpClientResult::Result ResultForCurlCode(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpClientResult::SUCCESS;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpClientResult::INVALID_URL;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpClientResult::TIMEOUT;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        // A reply cut short counts as a network error, like one that never came.
        case CURLE_PARTIAL_FILE:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            return HttpClientResult::NETWORK_ERROR;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
            return HttpClientResult::TLS_FAILURE;
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpClientResult::TOO_MANY_REDIRECTS;
        // TakeBody's short count past the cap ends as a write error; a declared length over the
        // cap ends as the other code.
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            return HttpClientResult::REPLY_TOO_LARGE;
        case CURLE_ABORTED_BY_CALLBACK:
            return HttpClientResult::CANCELLED;
        default:
            return HttpClientResult::FAILED;
    }
}

bool IsHttpUrl(std::string_view url) {
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos) {
        return false;
    }
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

}  // namespace qarn::netutils
