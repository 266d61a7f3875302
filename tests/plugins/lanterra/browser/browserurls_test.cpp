// What the controller remembers of an address, how the list of origins is stored, and
// what a log line may show of an address.

#include "browser/browserurls.h"

#include <gtest/gtest.h>

#include "browser/cookieurllist.h"

namespace {

TEST(BrowserUrls, TheOriginIsSchemeHostAndPortAsWrittenWithoutUserInformation) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://idp.example/saml/login?SAMLRequest=abc#top", "https://idp.example"},
        {"https://IdP.Example:8443/x", "https://IdP.Example:8443"},
        {"https://idp.example?code=1", "https://idp.example"},
        {"https://idp.example#fragment", "https://idp.example"},
        {"https://idp.example", "https://idp.example"},
        {"https://alice:secret@idp.example:444/x", "https://idp.example:444"},
        {"https://idp.example/user@other", "https://idp.example"},
        {"idp.example/path", "idp.example"},
        {"", ""},
    };
    for (const auto& [url, origin] : cases) {
        EXPECT_EQ(OriginOfUrl(url), origin) << url;
    }
}

TEST(BrowserUrls, AnOriginWithAPlusCannotBeStored) {
    EXPECT_TRUE(IsStorableOrigin("https://idp.example"));
    EXPECT_FALSE(IsStorableOrigin("https://a+b.example"));
}

TEST(BrowserUrls, TheStoredListIsEachOriginFollowedByAPlusAndReadsBack) {
    const std::set<std::string> origins = {"https://b.example", "https://A.example", "https://a.example"};
    EXPECT_EQ(CookieUrlsText(origins), "https://A.example+https://a.example+https://b.example+");
    EXPECT_EQ(ParseCookieUrls(CookieUrlsText(origins)), origins);
    EXPECT_EQ(CookieUrlsText({}), "");
    EXPECT_TRUE(ParseCookieUrls("").empty());
    EXPECT_EQ(ParseCookieUrls(" https://a.example +"), (std::set<std::string>{" https://a.example "}));
}

// Queries and paths carry codes and tokens: no log line shows them.
TEST(BrowserUrls, ALogLineShowsOnlySchemeHostAndPort) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://idp.example:8443/saml?SAMLRequest=secret&RelayState=x", "https://idp.example:8443"},
        {"https://alice:secret@idp.example/x", "https://idp.example"},
        {"https://idp.example#access_token=secret", "https://idp.example"},
        {"about:blank", "about:"},
        {"javascript:alert(document.cookie)", "javascript:"},
        {"no address", ""},
        {"cb?token=secret://host/x", ""},
        {"https:x?token=secret", "https:"},
    };
    for (const auto& [url, logged] : cases) {
        EXPECT_EQ(UrlForLog(std::string_view(url)), logged) << url;
    }
    EXPECT_EQ(UrlForLog(std::wstring_view(L"https://h.example/p?q=1")), L"https://h.example");
}

}  // namespace
