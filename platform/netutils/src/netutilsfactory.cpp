#include "netutils/netutilsfactory.h"

#include <curl/curl.h>

#include <mutex>

#include "curlhttpclient.h"
#include "netstate.h"

namespace qarn::netutils {

std::shared_ptr<http::HttpClient> NetUtilsFactory::createBasicHttpClient() {
    if (!NetState::instance().clientAvailable()) {
        return nullptr;
    }
    // libcurl's global set-up runs once, before the first client of any thread.
    static std::once_flag initialised;
    static bool available = false;
    std::call_once(initialised, [] { available = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    if (!available) {
        return nullptr;
    }
    return std::make_shared<CurlHttpClient>();
}

}  // namespace qarn::netutils
