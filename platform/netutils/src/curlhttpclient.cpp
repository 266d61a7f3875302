#include "curlhttpclient.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "curlresult.h"
#include "netstate.h"

namespace qarn::netutils {
namespace {

using http::HttpClientResult;

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

// The body as it arrives; past the cap the transfer is ended (a short count makes
// libcurl stop with a write error).
struct Body {
    std::string text;
    bool tooLarge = false;
};

std::size_t TakeBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto& body = *static_cast<Body*>(target);
    const std::size_t bytes = size * count;
    if (body.text.size() + bytes > http::MaxReplyBytes) {
        body.tooLarge = true;
        return 0;
    }
    body.text.append(data, bytes);
    return bytes;
}

std::string ToLower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The header lines of the reply; those of an earlier reply (a redirect followed) go.
std::size_t TakeHeader(char* data, std::size_t size, std::size_t count, void* target) {
    auto& response = *static_cast<http::Response*>(target);
    const std::size_t bytes = size * count;
    const std::string line(data, bytes);
    if (line.starts_with("HTTP/")) {
        response = http::Response{};
        return bytes;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
        return bytes;
    }
    const std::size_t valueStart = line.find_first_not_of(" \t", colon + 1);
    const std::size_t valueEnd = line.find_last_not_of(" \t\r\n");
    const bool hasValue =
        valueStart != std::string::npos && valueEnd != std::string::npos && valueEnd >= valueStart;
    response.addHeader(line.substr(0, colon),
                       hasValue ? line.substr(valueStart, valueEnd + 1 - valueStart) : std::string());
    return bytes;
}

// libcurl's transfer-progress callback, called again and again while the transfer runs:
// a non-zero answer ends it with CURLE_ABORTED_BY_CALLBACK.
int AbortWhenCancelled(void* request, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const http::Request*>(request)->isCancelled() ? 1 : 0;
}

// The rules every request keeps, whatever it asks.
void SetRules(CURL* handle, const NetState::Settings& settings, const http::Request& request, Body& body,
              http::Response& response) {
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, request.followsRedirects() ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, http::MaxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(http::MaxReplyBytes));
    // An empty proxy text turns off libcurl's own reading of the environment.
    const std::string proxy = request.usesSystemProxy() ? settings.systemProxy : std::string();
    curl_easy_setopt(handle, CURLOPT_PROXY, proxy.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, TakeBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, TakeHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &response);
}

// The scheme and authority of an address ("https://host:port"), or nothing.
std::string_view OriginOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) {
        return {};
    }
    return url.substr(0, url.find_first_of("/?#", scheme + 3));
}

// A redirect's Location made absolute against the address asked for (not the address
// it was routed to, so that a relative redirect stays with the site it came from).
std::string ResolveLocation(std::string_view requested, const std::string& location) {
    if (location.find("://") != std::string::npos) {
        return location;
    }
    const std::string_view origin = OriginOf(requested);
    if (location.starts_with("//")) {
        return std::string(requested.substr(0, requested.find("://") + 1)) + location;
    }
    if (location.starts_with("/")) {
        return std::string(origin) + location;
    }
    const std::string_view path = requested.substr(0, requested.find_first_of("?#"));
    const std::size_t lastSlash = path.find_last_of('/');
    const std::string_view folder = lastSlash != std::string_view::npos && lastSlash >= origin.size()
                                        ? path.substr(0, lastSlash + 1)
                                        : origin;
    return std::string(folder) + (folder.ends_with('/') ? "" : "/") + location;
}

// Where a redirect that was not followed points; empty for any other reply.
std::string RedirectUrl(const http::Request& request, const http::Response& response) {
    const int status = response.getStatusCode();
    if (status < 300 || status > 399) {
        return {};
    }
    for (const auto& [name, value] : response.getHeaders()) {
        if (name.size() == 8 && ToLower(name) == "location" && !value.empty()) {
            return ResolveLocation(request.getUrl(), value);
        }
    }
    return {};
}

// The reply's status, or the proxy's answer to a tunnel it refused.
int StatusCode(CURL* handle) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (status == 0) {
        curl_easy_getinfo(handle, CURLINFO_HTTP_CONNECTCODE, &status);
    }
    return static_cast<int>(status);
}

// What the request gives before anything is sent: an address that is no http or https
// address, a client that cannot be made, or a request cancelled already.
std::optional<HttpClientResult::Result> RefusedBeforeSending(const http::Request& request,
                                                             const std::string& target,
                                                             const EasyHandle& handle) {
    if (!IsHttpUrl(target)) {
        return HttpClientResult::INVALID_URL;
    }
    if (!handle) {
        return HttpClientResult::FAILED;
    }
    if (request.isCancelled()) {
        return HttpClientResult::CANCELLED;
    }
    return std::nullopt;
}

}  // namespace

HttpClientResult::Result CurlHttpClient::execute(const http::Request& request, http::Response& response) {
    response = http::Response{};
    const NetState::Settings settings = NetState::instance().settings();
    const std::optional<std::string> route = NetState::instance().routeFor(request.getUrl());
    const std::string& target = route ? *route : request.getUrl();
    sim::ExecutedRequest record{request.getUrl(), route.value_or(std::string()), request.usesSystemProxy(),
                                m_edgePolicy};
    const EasyHandle handle(IsHttpUrl(target) ? curl_easy_init() : nullptr);
    if (const auto refused = RefusedBeforeSending(request, target, handle)) {
        record.result = *refused;
        NetState::instance().record(record);
        return record.result;
    }
    Body body;
    SetRules(handle.get(), settings, request, body, response);
    curl_easy_setopt(handle.get(), CURLOPT_URL, target.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFOFUNCTION, AbortWhenCancelled);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFODATA, &request);
    const CURLcode code = curl_easy_perform(handle.get());
    record.result = body.tooLarge ? HttpClientResult::REPLY_TOO_LARGE : ResultForCurlCode(code);
    record.statusCode = StatusCode(handle.get());
    response.setStatusCode(record.statusCode);
    if (!request.followsRedirects()) {
        response.setRedirectUrl(RedirectUrl(request, response));
    }
    if (record.result == HttpClientResult::SUCCESS) {
        record.bodyBytes = body.text.size();
        response.setBody(std::move(body.text));
    }
    NetState::instance().record(record);
    return record.result;
}

}  // namespace qarn::netutils
