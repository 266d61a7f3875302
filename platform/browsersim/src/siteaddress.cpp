/*
 * Takes web addresses apart by plain text search, without decoding or validating them.
 */
#include "browsersim/siteaddress.h"

#include <algorithm>
#include <cctype>

namespace browsersim {

namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    const std::string scheme = Lowered(url.substr(0, url.find("://")));
    // Without "://" the scheme above is the whole text, so a bare "http" would pass if the
    // separator were not checked too.
    return url.find("://") != std::string_view::npos && (scheme == "http" || scheme == "https");
}

std::string HostOf(std::string_view url) {
    if (!IsWebAddress(url)) {
        return {};
    }
    std::string_view authority = url.substr(url.find("://") + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    if (authority.starts_with('[')) {
        // The colons inside an IPv6 literal are no port separator: "[::1]:80" gives "[::1]".
        return Lowered(authority.substr(0, authority.find(']') + 1));
    }
    return Lowered(authority.substr(0, authority.find(':')));
}

std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace browsersim
