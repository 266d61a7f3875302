// The simulated client's web-view commands: the web view's state on the third engine
// (made by the first navigation, hidden until the view is shown again), and the runtime
// check scripted to find no runtime, which fails the initialisation with the runtime's
// message box and reports the waiting page as failed.

#include "quelvosimtest.h"

namespace quelvosimtest {
namespace {

TEST_F(QuelvoSimTest, TheWebViewCommandShowsTheWebViewOnTheThirdEngine) {
    const std::string page = file("page.html", "<p>start</p>");
    const Result result = runScript(
        "config BrowserEngineForLogin EDGE\nstart\nframework signin browser\nwebview\n"
        "serve https://idp.example/first 200 " +
        page +
        "\nframework sso show\nframework sso navigate https://idp.example/first?token=Unshown\n"
        "webview\nframework sso results\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* line :
         {"webview browser: none", "webview initial address: none",
          "webview browser: initialised, hidden, page https://idp.example status 200, 12 "
          "bytes, 1 navigations, "
          "0 reloads, zoom 100",
          "webview sinks: navigation 1, lifecycle 0, credential 0, focus 1", "webview queued: none",
          "webview initial address: https://idp.example, runtime checked, arguments "
          "\"--edge-webview-unique-window-class\"",
          "webview clean-up marker: none", "webview runtime checks: 1, installations: 0",
          "framework sso result 0 https://idp.example/first (12 bytes)"}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
}

TEST_F(QuelvoSimTest, AMissingRuntimeShowsItsBoxAndFailsTheWaitingPage) {
    const Result result = runScript(
        "config BrowserEngineForLogin EDGE\nwebview runtime -1\nstart\nframework signin browser\n"
        "framework sso navigate https://idp.example/first\nwebview\nframework sso results\n"
        "stop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    for (const char* line :
         {"webview runtime: the next check answers -1, the installation -8", "webview browser: none",
          "webview message box: \"WebView Runtime not installed\"",
          "webview runtime checks: 1, installations: 0",
          "framework sso result 3 https://idp.example/first (0 bytes)"}) {
        EXPECT_TRUE(HasLine(result.out, line)) << line << "\nin:\n" << result.out;
    }
}

}  // namespace
}  // namespace quelvosimtest
