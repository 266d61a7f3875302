/*
 * Keeps cookies in one list, in the order they were stored, guarded by the jar's mutex. A header
 * is parsed before the lock is taken, which settles whether the cookie is host-only or covers a
 * domain. Lookups turn the address into a lower-case host and match it against each cookie; an
 * address without a host matches nothing. The text and name queries work on the copy that
 * forAddress() returns and so need no lock of their own.
 */
#include "browsersim/cookiejar.h"

#include <algorithm>
#include <cctype>

#include "browsersim/siteaddress.h"

namespace browsersim {

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Whether the host is the domain or lies below it.
bool LiesIn(std::string_view host, std::string_view domain) {
    return host == domain || (host.size() > domain.size() && host.ends_with(domain) &&
                              host[host.size() - domain.size() - 1] == '.');
}

bool BelongsTo(const Cookie& cookie, std::string_view host) {
    return cookie.hostOnly ? cookie.domain == host : LiesIn(host, cookie.domain);
}

}  // namespace

void CookieJar::store(std::string_view host, std::string_view setCookie) {
    const std::string_view pair = setCookie.substr(0, setCookie.find(';'));
    const std::size_t equals = pair.find('=');
    const std::string_view name = Trimmed(pair.substr(0, equals));
    if (equals == std::string_view::npos || name.empty() || host.empty()) {
        return;
    }
    Cookie cookie{std::string(name), std::string(Trimmed(pair.substr(equals + 1))), std::string(host), true};
    for (std::size_t start = setCookie.find(';'); start != std::string_view::npos;) {
        const std::size_t end = setCookie.find(';', start + 1);
        // For the last attribute `end` is npos, and substr cuts the oversized count at the end of
        // the text.
        const std::string_view attribute = Trimmed(setCookie.substr(start + 1, end - start - 1));
        start = end;
        if (Lowered(attribute.substr(0, 7)) != "domain=") {
            continue;
        }
        std::string domain = Lowered(Trimmed(attribute.substr(7)));
        if (domain.starts_with('.')) {
            domain.erase(0, 1);
        }
        // The domain is lowered but the host is compared as given, so callers must pass it in
        // lower case, as HostOf returns it. A refusal drops the whole cookie, not just the
        // attribute.
        if (domain.empty() || !LiesIn(host, domain)) {
            return;
        }
        cookie.domain = domain;
        cookie.hostOnly = false;
    }
    std::lock_guard lock(m_mutex);
    // A host-only cookie and a domain cookie of the same name and domain stay side by side. A
    // replaced cookie moves to the end of the order.
    std::erase_if(m_cookies, [&](const Cookie& kept) {
        return kept.name == cookie.name && kept.domain == cookie.domain && kept.hostOnly == cookie.hostOnly;
    });
    m_cookies.push_back(std::move(cookie));
}

std::vector<Cookie> CookieJar::forAddress(std::string_view url) const {
    const std::string host = HostOf(url);
    std::lock_guard lock(m_mutex);
    std::vector<Cookie> matching;
    std::copy_if(m_cookies.begin(), m_cookies.end(), std::back_inserter(matching),
                 [&](const Cookie& cookie) { return !host.empty() && BelongsTo(cookie, host); });
    return matching;
}

std::string CookieJar::text(std::string_view url) const {
    std::string text;
    for (const Cookie& cookie : forAddress(url)) {
        text += (text.empty() ? "" : "; ") + cookie.name + "=" + cookie.value;
    }
    return text;
}

bool CookieJar::has(std::string_view url, std::string_view name) const {
    const std::vector<Cookie> matching = forAddress(url);
    return std::any_of(matching.begin(), matching.end(),
                       [&](const Cookie& cookie) { return cookie.name == name; });
}

void CookieJar::erase(std::string_view url, std::string_view name) {
    const std::string host = HostOf(url);
    std::lock_guard lock(m_mutex);
    std::erase_if(m_cookies, [&](const Cookie& cookie) {
        // A cookie with a Domain attribute goes too when that domain equals the host.
        return !host.empty() && cookie.domain == host && (name.empty() || cookie.name == name);
    });
}

void CookieJar::clear() {
    std::lock_guard lock(m_mutex);
    m_cookies.clear();
}

std::vector<Cookie> CookieJar::all() const {
    std::lock_guard lock(m_mutex);
    return m_cookies;
}

}  // namespace browsersim
