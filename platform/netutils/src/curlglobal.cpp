#include "curlglobal.h"

#include <curl/curl.h>

namespace qarn::netutils {
namespace {

// The one set-up of the library, made while it loads.
const CurlGlobal kCurlGlobal;

}  // namespace

CurlGlobal::CurlGlobal() : m_initialised(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}

CurlGlobal::~CurlGlobal() {
    if (m_initialised) {
        curl_global_cleanup();
    }
}

bool CurlGlobal::available() { return kCurlGlobal.m_initialised; }

}  // namespace qarn::netutils
