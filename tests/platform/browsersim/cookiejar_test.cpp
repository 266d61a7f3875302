// The browser stand-ins' cookie store and the links of a page.

#include "browsersim/cookiejar.h"

#include <gtest/gtest.h>

#include "browsersim/pagelinks.h"
#include "browsersim/siteaddress.h"

namespace {

using browsersim::CookieJar;

// A cookie with a Domain belongs to the hosts below it too; deleting an address's
// cookies takes those of its own host only, so a parent domain's survive.
TEST(CookieJar, AParentDomainsCookiesSurviveDeletingAnAddresses) {
    CookieJar jar;
    jar.store("login.idp.example", "Session=1; Path=/; Secure");
    jar.store("login.idp.example", "Wide=2; Domain=.idp.example");
    jar.store("login.idp.example", "Foreign=3; Domain=other.example");
    EXPECT_EQ(jar.text("https://login.idp.example/acs"), "Session=1; Wide=2");
    EXPECT_EQ(jar.text("https://idp.example/"), "Wide=2");
    EXPECT_EQ(jar.text("https://evil-idp.example/"), "");
    EXPECT_TRUE(jar.has("https://LOGIN.idp.example:443/x", "Session"));
    jar.erase("https://login.idp.example/acs", "");
    EXPECT_EQ(jar.text("https://login.idp.example/acs"), "Wide=2");
    jar.erase("https://idp.example/", "Wide");
    EXPECT_TRUE(jar.all().empty());
}

TEST(CookieJar, ACookieOfTheSameNameAndDomainIsReplaced) {
    CookieJar jar;
    jar.store("a.example", "k=1");
    jar.store("a.example", "k=2");
    jar.store("a.example", "broken");
    EXPECT_EQ(jar.text("http://a.example"), "k=2");
}

TEST(SiteAddress, TheHostIsLowerCaseWithoutUserInformationAndPort) {
    EXPECT_EQ(browsersim::HostOf("https://u:p@Login.Example:8443/x?y"), "login.example");
    EXPECT_EQ(browsersim::HostOf("about:blank"), "");
    EXPECT_TRUE(browsersim::IsWebAddress("HTTPS://a.example"));
    EXPECT_FALSE(browsersim::IsWebAddress("ftp://a.example"));
}

TEST(PageLinks, ALinkOrAFormLeadsToTheAddressExactly) {
    const char* page = "<a href='https://a.example/x'>a</a><form action=\"https://b.example/post\"></form>";
    EXPECT_TRUE(browsersim::PageLinksTo(page, "https://a.example/x"));
    EXPECT_TRUE(browsersim::PageLinksTo(page, "https://b.example/post"));
    EXPECT_FALSE(browsersim::PageLinksTo(page, "https://a.example"));
    EXPECT_FALSE(browsersim::PageLinksTo(page, ""));
}

}  // namespace
