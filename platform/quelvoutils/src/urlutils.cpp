/*
 * Maps Windows language ids to locale names and brings URLs into one form, so that equal addresses
 * compare equal more often.
 */
#include "quelvoutils/urlutils.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quelvoutils {
namespace {

constexpr std::array<std::pair<unsigned short, const wchar_t*>, 20> kLocales{{
    {0x0409, L"en-US"}, {0x0809, L"en-GB"}, {0x0407, L"de-DE"}, {0x040C, L"fr-FR"}, {0x0C0C, L"fr-CA"},
    {0x0410, L"it-IT"}, {0x0C0A, L"es-ES"}, {0x080A, L"es-MX"}, {0x0416, L"pt-BR"}, {0x0816, L"pt-PT"},
    {0x0413, L"nl-NL"}, {0x041D, L"sv-SE"}, {0x0406, L"da-DK"}, {0x0414, L"nb-NO"}, {0x040B, L"fi-FI"},
    {0x0415, L"pl-PL"}, {0x0419, L"ru-RU"}, {0x0411, L"ja-JP"}, {0x0412, L"ko-KR"}, {0x0804, L"zh-CN"},
}};

wchar_t LowerAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

}  // namespace

// The whole id must match, not just the language: 0x0C0C gives "fr-CA", while 0x080C is not in the
// table and gives the empty text.
std::wstring getCloudFormatLocale(unsigned short languageId) {
    for (const auto& [id, locale] : kLocales) {
        if (id == languageId) {
            return locale;
        }
    }
    return {};
}

std::wstring URLUtils::CanonizeUrl(std::wstring_view url) {
    while (!url.empty() && IsBlank(url.front())) {
        url.remove_prefix(1);
    }
    while (!url.empty() && IsBlank(url.back())) {
        url.remove_suffix(1);
    }
    std::wstring result(url);
    const std::size_t scheme = result.find(L"://");
    const std::size_t hostEnd = scheme == std::wstring::npos ? 0 : result.find_first_of(L"/?#", scheme + 3);
    // Without "://" nothing is lowered. A host that runs to the end of the text gives npos, which
    // is cut to the length. Path and query keep their case, as it can matter there.
    const std::size_t lowerUpTo = scheme == std::wstring::npos ? 0 : std::min(hostEnd, result.size());
    for (std::size_t i = 0; i < lowerUpTo; ++i) {
        result[i] = LowerAscii(result[i]);
    }
    if (result.ends_with(L'/')) {
        result.pop_back();
    }
    return result;
}

}  // namespace quelvoutils
