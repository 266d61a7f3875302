#pragma once

#include "netutils/httpclient.h"

namespace qarn::netutils {

// The basic HTTP client on libcurl: one easy handle per execute, so that nothing is
// shared between requests.
class CurlHttpClient final : public http::HttpClient {
public:
    void setEdgePolicy(http::EdgePolicy policy) override { m_edgePolicy = policy; }
    http::HttpClientResult::Result execute(const http::Request& request, http::Response& response) override;

private:
    http::EdgePolicy m_edgePolicy = http::EdgePolicy::DEFAULT_EDGE_POLICY;
};

}  // namespace qarn::netutils
