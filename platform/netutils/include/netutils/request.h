#pragma once
// One HTTP GET request, made from its address.

#include <functional>
#include <string>
#include <utility>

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

    // Whether the client follows redirects itself (the start: yes). Without, a redirect
    // is the response: its status, with the address it points to in the response's
    // getRedirectUrl, so that the caller takes each hop itself.
    Request& followRedirects(bool follow) {
        m_followRedirects = follow;
        return *this;
    }

    // The caller's cancel flag: the client asks it before it sends the request and again
    // and again while the transfer runs (at least about once a second while it waits for
    // the server, from the thread that executes the request); once it answers true the
    // request ends with HttpClientResult::CANCELLED. None until set: never cancelled.
    Request& cancelWhen(std::function<bool()> cancelled) {
        m_cancelled = std::move(cancelled);
        return *this;
    }

    const std::string& getUrl() const { return m_url; }
    bool usesSystemProxy() const { return m_useSystemProxy; }
    bool followsRedirects() const { return m_followRedirects; }
    bool isCancelled() const { return m_cancelled && m_cancelled(); }

private:
    std::string m_url;
    bool m_useSystemProxy = false;
    bool m_followRedirects = true;
    std::function<bool()> m_cancelled;
};

}  // namespace qarn::http
