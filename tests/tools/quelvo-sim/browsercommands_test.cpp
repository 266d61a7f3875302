// The simulated client's browser commands: the framework's single sign-on through the
// browser, the engine from the bootstrap file, the cookie command, a failed page, and
// what the commands refuse.

#include "quelvosimtest.h"

namespace quelvosimtest {
namespace {

// The framework holds the browser from the start of the plug-in; the caller 4000's Show
// runs "ConnectToEcmCommand"; the bootstrap file's "CHROME" makes CEF the engine.
TEST_F(QuelvoSimTest, TheBootstrapFileChoosesTheEngineAndTheCefCallersShowConnects) {
    const std::string page = file("page.html", "<a href=\"https://idp.example/next\">next</a>");
    const Result result = runScript(
        "bootstrap BrowserEngineForLogin CHROME\nstart\nframework signin browser\n"
        "serve https://idp.example/first 200 " +
        page +
        "\n"
        "framework sso show\nframework sso show 4000\nframework sso show 4000\n"
        "framework sso hide 4000\n"
        "framework sso navigate https://idp.example/first?token=Sentinel\n"
        "browser\nbrowser cookies delete https://idp.example https://other.example\n"
        "framework sso results\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* line :
         {"bootstrap BrowserEngineForLogin = CHROME", "browser engine: cef",
          "browser ConnectToEcmCommand runs: 2", "DeleteBrowserCookie ran with 2 addresses",
          "framework sso navigate https://idp.example (caller 1)",
          "framework sso result 0 https://idp.example/first (43 bytes)"}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
    EXPECT_FALSE(Contains(result.out.substr(result.out.find("> browser\n")), "Sentinel")) << result.out;
}

// A page that fails with the certificate status reaches the framework as a certificate
// error; a navigation that cannot start twice as another failure.
TEST_F(QuelvoSimTest, AFailedPageReachesTheFrameworkWithItsResult) {
    const Result result = runScript(
        "start\nframework signin browser\nbrowser fail 0x800C0019\n"
        "framework sso navigate https://idp.example/login\n"
        "browser fail start\nbrowser fail start\n"
        "framework sso navigate https://idp.example/login\nframework sso results\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* line : {"browser: the next page fails with 0x800C0019",
                             "framework sso result 4 https://idp.example/login (0 bytes)"}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
}

TEST_F(QuelvoSimTest, TheBrowserCommandsRefuseWhatTheyCannotDo) {
    const std::string usage =
        "error: usage: framework sso navigate URL [CALLER] | show [CALLER] | hide [CALLER] | finishAt URL | "
        "results";
    expectErrors({
        {"start\nframework sso\n", usage.c_str()},
        {"start\nframework sso navigate\n", usage.c_str()},
        {"start\nframework sso show soon\n", usage.c_str()},
        {"start\nframework sso hide 1 2\n", usage.c_str()},
        {"framework sso show\n", "error: framework sso: the framework holds no browser"},
        {"start\nbrowser fail soon\n",
         "error: usage: browser fail STATUS|start (a status in decimal or 0x hexadecimal)"},
        {"start\nbrowser cookies delete\n",
         "error: usage: browser | browser follow URL | browser fail STATUS|start | browser cookies delete "
         "URL..."},
        {"start\nbrowser follow https://x.example/a?b=Sentinel\n",
         "error: browser follow: no page shown offers a link or a form to https://x.example/a"},
        {"browser cookies delete https://a.example\n",
         "error: browser cookies: no DeleteBrowserCookie command is registered"},
        {"serve https://a.example/x?y=1 200 -\n",
         "error: serve: the address takes no query (it answers the address with any query)"},
    });
}

TEST_F(QuelvoSimTest, HelpListsTheBrowserCommands) {
    const Result result = runScript("help\n");
    EXPECT_TRUE(
        Contains(result.out, "  bootstrap KEY VALUE set a key of the client's bootstrap property file\n"))
        << result.out;
    EXPECT_TRUE(Contains(result.out, "  browser [follow URL | fail STATUS|start | cookies delete URL...]\n"))
        << result.out;
}

}  // namespace
}  // namespace quelvosimtest
