#pragma once
// What came back for a request: the HTTP status code (0 when no reply came; a proxy's
// 407 when the proxy asked for credentials), the body as narrow text (empty when no
// reply came or the reply was too large), the reply's header lines and, for a redirect
// that the client did not follow, the absolute address it points to. The client fills
// it; a response used again is overwritten.

#include <string>
#include <utility>
#include <vector>

namespace qarn::http {

class Response {
public:
    int getStatusCode() const { return m_statusCode; }
    const std::string& getBody() const { return m_body; }
    // The header lines of the last reply, in order, names as the server wrote them.
    const std::vector<std::pair<std::string, std::string>>& getHeaders() const { return m_headers; }
    // Empty unless the reply was a redirect that was not followed.
    const std::string& getRedirectUrl() const { return m_redirectUrl; }

    void setStatusCode(int code) { m_statusCode = code; }
    void setBody(std::string body) { m_body = std::move(body); }
    void addHeader(std::string name, std::string value) {
        m_headers.emplace_back(std::move(name), std::move(value));
    }
    void setRedirectUrl(std::string url) { m_redirectUrl = std::move(url); }

private:
    int m_statusCode = 0;
    std::string m_body;
    std::vector<std::pair<std::string, std::string>> m_headers;
    std::string m_redirectUrl;
};

}  // namespace qarn::http
