/*
 * Cuts addresses down to the part that may be stored or logged. The origin and the log text both
 * end where the authority ends and lose their user information in the same helper; they differ in
 * how they treat a text without "://".
 */
#include "browser/browserurls.h"

#include "plekcoreutils/stringutils.h"

namespace {

constexpr std::string_view kSchemeEnd = "://";

// The origin's authority without the user information in front of the host.
std::string WithoutUserInformation(std::string_view origin) {
    const std::size_t schemeEnd = origin.find(kSchemeEnd);
    if (schemeEnd == std::string_view::npos) {
        return std::string(origin);
    }
    const std::size_t authority = schemeEnd + kSchemeEnd.size();
    const std::size_t at = origin.rfind('@');
    if (at == std::string_view::npos || at < authority) {
        return std::string(origin);
    }
    return std::string(origin.substr(0, authority)) + std::string(origin.substr(at + 1));
}

}  // namespace

std::string OriginOfUrl(std::string_view url) {
    const std::size_t schemeEnd = url.find(kSchemeEnd);
    // Without "://" the search skips two characters, so "//host/x" gives "//host". When no end is
    // found, the whole text is kept.
    const std::size_t from = schemeEnd == std::string_view::npos ? 2 : schemeEnd + kSchemeEnd.size();
    const std::string_view::size_type end =
        schemeEnd == std::string_view::npos ? url.find('/', from) : url.find_first_of("/?#", from);
    return WithoutUserInformation(url.substr(0, end));
}

bool IsStorableOrigin(std::string_view origin) { return origin.find('+') == std::string_view::npos; }

// Only a text that begins with a scheme (letters, digits, "+", "-", ".") and ":" shows
// anything: what comes before any other ":" might be a query or a token.
std::string UrlForLog(std::string_view url) {
    const std::size_t colon = url.find(':');
    const std::string_view scheme = url.substr(0, colon);
    const bool isScheme =
        colon != std::string_view::npos && !scheme.empty() &&
        scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.") ==
            std::string_view::npos;
    if (!isScheme) {
        return {};
    }
    // "mailto:name" shows only "mailto:", since the rest may be private.
    if (url.substr(colon, kSchemeEnd.size()) != kSchemeEnd) {
        return std::string(url.substr(0, colon + 1));
    }
    return WithoutUserInformation(url.substr(0, url.find_first_of("/?#", colon + kSchemeEnd.size())));
}

std::wstring UrlForLog(std::wstring_view url) {
    return PlekCoreUtils::toWideString(UrlForLog(PlekCoreUtils::toString(url)));
}
