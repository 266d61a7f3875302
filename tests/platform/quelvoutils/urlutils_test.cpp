// The locale of a language id and the one form of an address.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quelvoutils/urlutils.h"

namespace {

// 0x0001 holds a primary language without a sub-language, so no locale is found and the text is
// empty.
TEST(UrlUtils, LocalesOfLanguageIds) {
    EXPECT_EQ(quelvoutils::getCloudFormatLocale(0x0409), L"en-US");
    EXPECT_EQ(quelvoutils::getCloudFormatLocale(0x0407), L"de-DE");
    EXPECT_EQ(quelvoutils::getCloudFormatLocale(0x0001), L"");
}

// Scheme and host become lower case, while path and query keep theirs. Outer blanks and a closing
// slash go. A bare path has no host, so it only loses its slash.
TEST(UrlUtils, CanonizedAddressesCompareEqual) {
    const std::vector<std::pair<std::wstring, std::wstring>> cases = {
        {L"", L""},
        {L"  HTTPS://Host.Example/Path/ ", L"https://host.example/Path"},
        {L"https://host.example?Q=A", L"https://host.example?Q=A"},
        {L"/a/Path/", L"/a/Path"},
    };
    for (const auto& [url, canonical] : cases) {
        EXPECT_EQ(quelvoutils::URLUtils::CanonizeUrl(url), canonical);
    }
}

}  // namespace
