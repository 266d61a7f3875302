#pragma once

#include <curl/curl.h>

#include <string_view>

#include "netutils/httptypes.h"

namespace qarn::netutils {

// The client's result for what libcurl reported.
http::HttpClientResult::Result ResultForCurlCode(CURLcode code);

// Whether the address names the http or the https scheme (the letters of the scheme in
// any case).
bool IsHttpUrl(std::string_view url);

}  // namespace qarn::netutils
