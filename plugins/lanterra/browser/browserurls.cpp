#include "browser/browserurls.h"

#include "plekcoreutils/stringutils.h"
#include "quelvoutils/stringutils.h"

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
    const std::size_t from = schemeEnd == std::string_view::npos ? 2 : schemeEnd + kSchemeEnd.size();
    const std::string_view::size_type end =
        schemeEnd == std::string_view::npos ? url.find('/', from) : url.find_first_of("/?#", from);
    return WithoutUserInformation(url.substr(0, end));
}

bool IsStorableOrigin(std::string_view origin) { return origin.find('+') == std::string_view::npos; }

std::string CookieUrlsText(const std::set<std::string>& origins) {
    std::string text;
    for (const std::string& origin : origins) {
        text += origin + "+";
    }
    return quelvoutils::trim(text);
}

std::set<std::string> ParseCookieUrls(std::string_view text) {
    const std::vector<std::string> pieces = quelvoutils::split(text, "+");
    return {pieces.begin(), pieces.end()};
}

std::string UrlForLog(std::string_view url) {
    const std::size_t schemeEnd = url.find(kSchemeEnd);
    if (schemeEnd == std::string_view::npos) {
        const std::size_t colon = url.find(':');
        return colon == std::string_view::npos ? std::string() : std::string(url.substr(0, colon + 1));
    }
    return WithoutUserInformation(url.substr(0, url.find_first_of("/?#", schemeEnd + kSchemeEnd.size())));
}

std::wstring UrlForLog(std::wstring_view url) {
    return PlekCoreUtils::toWideString(UrlForLog(PlekCoreUtils::toString(url)));
}
