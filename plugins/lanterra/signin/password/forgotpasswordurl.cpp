/*
 * Builds the address behind the forgot-password link and decides whether an address may be opened.
 * BuildForgotPasswordUrl chooses between the configured address and the default one and
 * percent-encodes what it appends, but does not judge the result. ForgotPasswordUrlRefusal does
 * that, with plain text checks first and libcurl's parser last; the first step that fails gives
 * the reason. The functions share no state, so callers have to join the two: build, check, then
 * open.
 */
#include "signin/password/forgotpasswordurl.h"

#include <curl/curl.h>

#include <memory>
#include <string>

#include "plekcoreutils/stringutils.h"
#include "quelvoutils/stringutils.h"
#include "quelvoutils/urlutils.h"

namespace {

constexpr std::uint32_t kCloudAuthenticator = 1201;

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The format characters of Unicode (general category Cf): the bidirectional marks,
// embeddings, overrides and isolates, the zero-width characters, the soft hyphen, the
// byte order mark, the tags and the other invisible ones.
struct CharacterRange {
    char32_t first;
    char32_t last;
};

constexpr CharacterRange kFormatCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool IsFormatCharacter(char32_t c) {
    for (const CharacterRange& range : kFormatCharacters) {
        if (c >= range.first && c <= range.last) {
            return true;
        }
    }
    return false;
}

// A blank, a C0 or C1 control, DEL, a backslash, a format character, or a value that is no
// Unicode scalar value (a surrogate, above U+10FFFF).
bool IsRefusedCharacter(wchar_t wide) {
    // Where wchar_t has 16 bits, as on Windows, a character above U+FFFF arrives as two surrogates
    // and is refused for that; its percent-encoded form passes. The table's ranges above U+FFFF
    // matter only where wchar_t is wider.
    const auto c = static_cast<char32_t>(wide);
    const bool control = c <= U' ' || (c >= 0x7F && c <= 0x9F);
    const bool scalar = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    return control || c == U'\\' || !scalar || IsFormatCharacter(c);
}

constexpr const wchar_t* kHostRefusal = L"the address has no host, or names a user";
constexpr const wchar_t* kPortRefusal = L"the address names a port outside 1-65535";

struct CurlUrlFreer {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// One part of an address that libcurl parsed; empty when it has none.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) {
        return {};
    }
    // The text is libcurl's allocation: it is copied first and then released with curl_free, the
    // call that matches it.
    std::string value(text);
    curl_free(text);
    return value;
}

// Why libcurl's URL parser does not take the address as an https address of a host
// without a user, on a port from 1 to 65535; empty when it does.
std::wstring ParserRefusal(std::wstring_view address) {
    const std::unique_ptr<CURLU, CurlUrlFreer> url(curl_url());
    if (!url) {
        return L"the address cannot be examined";
    }
    switch (curl_url_set(url.get(), CURLUPART_URL, PlekCoreUtils::toString(address).c_str(), 0)) {
        case CURLUE_OK:
            break;
        case CURLUE_NO_HOST:
            return kHostRefusal;
        case CURLUE_BAD_PORT_NUMBER:
            return kPortRefusal;
        default:
            return L"the address is not a valid address";
    }
    if (UrlPart(url.get(), CURLUPART_SCHEME) != "https") {
        return L"the address is not an https address";
    }
    if (UrlPart(url.get(), CURLUPART_HOST).empty() || !UrlPart(url.get(), CURLUPART_USER).empty()) {
        return kHostRefusal;
    }
    const std::string port = UrlPart(url.get(), CURLUPART_PORT);
    // An address without a port gives an empty part and passes; a port of 0 that the parser let
    // through gives 0 < 1 and is refused here.
    if (!port.empty() && PlekCoreUtils::toInt(port, 0) < 1) {
        return kPortRefusal;
    }
    return {};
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
        // Where char is signed, a byte above 0x7F would be negative without the cast and c >> 4
        // would index outside kHex. The bytes C3 A9 of "é" become "%C3%A9".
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
    // Both sides are canonized, so a configured address that differs from the default only in what
    // CanonizeUrl evens out still gets the parameters. One that canonizes to nothing counts as not
    // configured.
    const std::wstring canonical = quelvoutils::URLUtils::CanonizeUrl(configured);
    if (!canonical.empty() && canonical != quelvoutils::URLUtils::CanonizeUrl(DefaultForgotPasswordUrl)) {
        return std::wstring(configured);
    }
    std::wstring url = DefaultForgotPasswordUrl;
    if (locale.empty()) {
        return url;
    }
    // Locale "en-US" and user name "a@b" append "?LangID=en-US&username=a%40b". The encoding keeps
    // a "&" or "#" in a name from starting a new part of the address.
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
    if (url.size() > MaxForgotPasswordUrlLength) {
        return L"the address is longer than 2048 characters";
    }
    for (const wchar_t c : url) {
        if (IsRefusedCharacter(c)) {
            return L"the address holds a blank, a backslash, a control or format character, or an "
                   L"invalid character";
        }
    }
    constexpr std::wstring_view scheme = L"https://";
    if (url.size() < scheme.size() ||
        !quelvoutils::caseInsensitiveStringEquals(url.substr(0, scheme.size()), scheme)) {
        return L"the address is not an https address";
    }
    const std::wstring_view rest = url.substr(scheme.size());
    // "host:8443/a?b" gives "host:8443"; without any of the three characters the whole rest is the
    // authority. An "@" further on belongs to the path, query or fragment and is allowed.
    const std::wstring_view authority = rest.substr(0, rest.find_first_of(L"/?#"));
    if (authority.empty() || authority.find(L'@') != std::wstring_view::npos) {
        return kHostRefusal;
    }
    for (const wchar_t c : authority) {
        // Only ASCII passes, so a host with other letters has to be given in its Punycode form.
        // The colon and the brackets are there for ports and IPv6 addresses.
        if (!IsHostCharacter(c)) {
            return L"the address has no valid host";
        }
    }
    return ParserRefusal(url);
}
