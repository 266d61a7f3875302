#pragma once
// A browser's cookie store: cookies set by the pages' Set-Cookie headers or by a
// simulation control, each with its name, value and domain. A cookie without a Domain
// attribute belongs to the host that set it only; one with a Domain attribute also to
// every host below that domain. Deleting the cookies of an address deletes those that
// belong to its host itself; those of a parent domain stay. Any thread may call.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace browsersim {

struct Cookie {
    std::string name;
    std::string value;
    std::string domain;  // lower case, without a leading dot
    bool hostOnly = true;
    bool operator==(const Cookie&) const = default;
};

class CookieJar {
public:
    // Keeps the cookie of a Set-Cookie header text ("name=value; Domain=...") that the
    // host sent; a cookie of the same name and domain is replaced. A Domain attribute
    // that the host does not lie in is refused, as browsers refuse it.
    void store(std::string_view host, std::string_view setCookie);
    // The cookies that an address's host gets, in the order they were set.
    std::vector<Cookie> forAddress(std::string_view url) const;
    // "name=value; name=value" of those cookies.
    std::string text(std::string_view url) const;
    bool has(std::string_view url, std::string_view name) const;
    // The cookies of the address's own host (all of them for an empty name); a parent
    // domain's cookies stay.
    void erase(std::string_view url, std::string_view name);
    void clear();
    std::vector<Cookie> all() const;
    // Every cookie in the stand-in's own record type (name, domain, host-only), never its
    // value.
    template <class Snapshot>
    std::vector<Snapshot> snapshots() const {
        std::vector<Snapshot> copies;
        for (const Cookie& cookie : all()) {
            copies.push_back({cookie.name, cookie.domain, cookie.hostOnly});
        }
        return copies;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Cookie> m_cookies;
};

}  // namespace browsersim
