#pragma once
// Makes the network utility library's clients.

#include <memory>

#include "netutils/httpclient.h"

namespace qarn::netutils {

class NetUtilsFactory {
public:
    NetUtilsFactory() = delete;

    // A new client, or none when the library cannot make one (a simulation control
    // withdraws it).
    static std::shared_ptr<http::HttpClient> createBasicHttpClient();
};

}  // namespace qarn::netutils
