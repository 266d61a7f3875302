#pragma once
// What came back for a request: the HTTP status code (0 when no reply came; a proxy's
// 407 when the proxy asked for credentials) and the body as narrow text (empty when no
// reply came or the reply was too large). The client fills it; a response used again
// is overwritten.

#include <string>

namespace qarn::http {

class Response {
public:
    int getStatusCode() const { return m_statusCode; }
    const std::string& getBody() const { return m_body; }

    void setStatusCode(int code) { m_statusCode = code; }
    void setBody(std::string body) { m_body = std::move(body); }

private:
    int m_statusCode = 0;
    std::string m_body;
};

}  // namespace qarn::http
