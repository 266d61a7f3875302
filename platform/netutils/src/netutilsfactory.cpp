/*
 * Hands out a new client on each call, or null when either availability check fails.
 */
#include "netutils/netutilsfactory.h"

#include "curlglobal.h"
#include "curlhttpclient.h"
#include "netstate.h"

namespace qarn::netutils {

std::shared_ptr<http::HttpClient> NetUtilsFactory::createBasicHttpClient() {
    // A cleared switch short-circuits the test, so CurlGlobal is not asked.
    if (!NetState::instance().clientAvailable() || !CurlGlobal::available()) {
        return nullptr;
    }
    return std::make_shared<CurlHttpClient>();
}

}  // namespace qarn::netutils
