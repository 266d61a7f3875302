#include "netutils/netutilsfactory.h"

#include <curl/curl.h>

#include "curlhttpclient.h"
#include "netstate.h"

namespace qarn::netutils {

namespace {

// libcurl's global set-up (and with it the TLS library's) runs once, when the library
// is loaded, on the loading thread: the TLS library's clean-up at exit then comes after
// the clean-up of whatever the process made later, such as a pool whose worker thread
// used a client and whose thread-local TLS state goes when that thread is joined.
const bool g_curlAvailable = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;

}  // namespace

std::shared_ptr<http::HttpClient> NetUtilsFactory::createBasicHttpClient() {
    if (!NetState::instance().clientAvailable() || !g_curlAvailable) {
        return nullptr;
    }
    return std::make_shared<CurlHttpClient>();
}

}  // namespace qarn::netutils
