#pragma once
// One HTTP GET request, made from its address.

#include <string>

namespace qarn::http {

class Request {
public:
    explicit Request(std::string url) : m_url(std::move(url)) {}

    // Whether the request goes through the system's proxy (when the system has one);
    // without it the request goes straight to the server. Off until set.
    Request& useSystemProxy(bool use) {
        m_useSystemProxy = use;
        return *this;
    }

    const std::string& getUrl() const { return m_url; }
    bool usesSystemProxy() const { return m_useSystemProxy; }

private:
    std::string m_url;
    bool m_useSystemProxy = false;
};

}  // namespace qarn::http
