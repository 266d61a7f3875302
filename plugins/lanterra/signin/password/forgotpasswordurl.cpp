#include "signin/password/forgotpasswordurl.h"

#include "plekcoreutils/stringutils.h"
#include "quelvoutils/stringutils.h"
#include "quelvoutils/urlutils.h"

namespace {

constexpr std::uint32_t kCloudAuthenticator = 1201;

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool IsHostCharacter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'-' ||
           c == L'.' || c == L':' || c == L'[' || c == L']';
}

}  // namespace

std::wstring PercentEncode(std::wstring_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::wstring encoded;
    for (const char byte : PlekCoreUtils::toString(text)) {
        const auto c = static_cast<unsigned char>(byte);
        if (IsUnreserved(c)) {
            encoded += static_cast<wchar_t>(c);
            continue;
        }
        encoded += L'%';
        encoded += static_cast<wchar_t>(kHex[c >> 4]);
        encoded += static_cast<wchar_t>(kHex[c & 0x0F]);
    }
    return encoded;
}

std::wstring BuildForgotPasswordUrl(std::uint32_t authenticatorId, std::wstring_view configured,
                                    std::wstring_view userName, std::wstring_view locale) {
    if (authenticatorId != kCloudAuthenticator) {
        return std::wstring(configured);
    }
    const std::wstring canonical = quelvoutils::URLUtils::CanonizeUrl(configured);
    if (!canonical.empty() && canonical != quelvoutils::URLUtils::CanonizeUrl(DefaultForgotPasswordUrl)) {
        return std::wstring(configured);
    }
    std::wstring url = DefaultForgotPasswordUrl;
    if (locale.empty()) {
        return url;
    }
    url += L"?LangID=" + PercentEncode(locale);
    if (!userName.empty()) {
        url += L"&username=" + PercentEncode(userName);
    }
    return url;
}

std::wstring ForgotPasswordUrlRefusal(std::wstring_view url) {
    if (url.empty()) {
        return L"there is no address";
    }
    for (const wchar_t c : url) {
        if (c <= L' ' || c == 0x7F || c == L'\\') {
            return L"the address holds a blank, a control character or a backslash";
        }
    }
    constexpr std::wstring_view scheme = L"https://";
    if (url.size() < scheme.size() ||
        !quelvoutils::caseInsensitiveStringEquals(url.substr(0, scheme.size()), scheme)) {
        return L"the address is not an https address";
    }
    const std::wstring_view rest = url.substr(scheme.size());
    const std::wstring_view authority = rest.substr(0, rest.find_first_of(L"/?#"));
    if (authority.empty() || authority.find(L'@') != std::wstring_view::npos) {
        return L"the address has no host, or names a user";
    }
    for (const wchar_t c : authority) {
        if (!IsHostCharacter(c)) {
            return L"the address has no valid host";
        }
    }
    return {};
}
