// The Internet-Explorer-based engine over the embedded browser library: pages reported
// with their mapped results, the one retry with a new browser, the rule for a rejected
// session's cookies, the delayed focus on the user-name field, and what it logs.

#include "browser/browsereventhandler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/sim.h"
#include "netutils/loopbackserver.h"
#include "netutils/sim.h"
#include "plekcoreutils/threadpoolsim.h"
#include "recordinglistener.h"
#include "support/poolsettle.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "webbrowser/sim.h"
#include "win32/activation.h"
#include "win32/sim.h"

namespace browsertest {
namespace {

using qarn::netutils::sim::Reply;

class BrowserEventHandlerTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        ASSERT_TRUE(m_server.listening());
        m_parent = m_windows.Create(0, 0, 600, 800);
        m_handler = std::make_unique<BrowserEventHandler>(&m_host, nullptr);
        ASSERT_NE(m_handler->CreateBrowser(m_parent, nullptr), nullptr);
        m_handler->RegisterListener(m_listener);
        webbrowser::sim::clearCalls();
    }
    void TearDown() override {
        m_handler.reset();
        SimDesktopTest::TearDown();
    }

    // The address answers from the loopback server.
    void Serve(const std::string& url, qarn::netutils::sim::ScriptedReply reply) {
        const std::string path = "/page" + std::to_string(++m_served);
        m_server.answer(path, std::move(reply));
        qarn::netutils::sim::routeUrl(url, m_server.url(path));
    }
    // The pages fetched on the pool and their events delivered on the UI thread.
    static void Settle() { SettlePoolAndUiQueue(); }
    void Load(const std::string& url) {
        m_handler->NavigateTo(url);
        Settle();
    }
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> calls;
        for (const std::string& call : webbrowser::sim::calls()) {
            if (call.starts_with(prefix)) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    qarn::netutils::sim::LoopbackServer m_server;
    int m_served = 0;
    RecordingWindowClass m_windows{[](HWND, UINT, WPARAM, LPARAM) {
    }};
    HWND m_parent = nullptr;
    host::sim::SimHost m_host;
    std::shared_ptr<RecordingListener> m_listener = std::make_shared<RecordingListener>();
    std::unique_ptr<BrowserEventHandler> m_handler;
};

// A completed page is a success; a failed one gets its status's result, with the page
// the browser shows then (an HTTP error page's body).
TEST_F(BrowserEventHandlerTest, EachFinishedPageIsReportedWithItsResult) {
    Serve("https://idp.example/ok", Reply(200, "<html>ok</html>"));
    Serve("https://idp.example/missing", Reply(404, "gone"));
    Serve("https://idp.example/broken", Reply(503, "down"));
    Serve("https://idp.example/moved", Reply(302).withHeader("Location", "/ok"));
    qarn::netutils::sim::routeUrl("https://tls.example/x",
                                  "https://127.0.0.1:" + std::to_string(m_server.port()) + "/x");
    for (const char* url :
         {"https://idp.example/ok", "https://idp.example/missing", "https://idp.example/broken",
          "https://idp.example/moved", "https://tls.example/x", "about:blank"}) {
        Load(url);
    }
    EXPECT_EQ(m_listener->pages, (std::vector<ReportedPage>{{0, "https://idp.example/ok", "<html>ok</html>"},
                                                            {1, "https://idp.example/missing", "gone"},
                                                            {2, "https://idp.example/broken", "down"},
                                                            {0, "https://idp.example/ok", "<html>ok</html>"},
                                                            {4, "https://tls.example/x", ""},
                                                            {0, "about:blank", ""}}));
}

// A navigation that cannot start gets one more try with a new browser attached to the
// same parent; when that cannot start either, the framework hears of a failure at once.
TEST_F(BrowserEventHandlerTest, ANavigationThatCannotStartIsTriedOnceMoreWithANewBrowser) {
    Serve("https://idp.example/ok", Reply(200, "ok"));
    webbrowser::sim::failNavigationStarts(1);
    Load("https://idp.example/ok");
    EXPECT_EQ(
        webbrowser::sim::calls(),
        (std::vector<std::string>{"navigate(https://idp.example/ok) = 1", "destroy()", "attach()",
                                  "prepare()", "complete_setup()", "navigate(https://idp.example/ok)"}));
    ASSERT_EQ(webbrowser::sim::browsers().size(), 1u);
    EXPECT_EQ(GetParent(m_handler->GetBrowserWindow()), m_parent);
    EXPECT_EQ(m_listener->pages, (std::vector<ReportedPage>{{0, "https://idp.example/ok", "ok"}}));
    webbrowser::sim::failNavigationStarts(2);
    m_handler->NavigateTo("https://idp.example/ok");
    EXPECT_EQ(m_listener->pages.back().result, 3);
    EXPECT_EQ(Calls("navigate").size(), 4u);
}

// A 400 with the session cookie deletes the page's cookies; the page's cookie text that
// is left (a parent domain's) ends the session only when longer than 4096 characters.
TEST_F(BrowserEventHandlerTest, ARejectedSessionLosesItsCookiesAndAllOfThemWhenStillTooLong) {
    struct Case {
        const char* name;
        bool sessionCookie;
        std::size_t leftLength;
        std::vector<std::string> deletions;
        std::size_t cookiesLeft;
    };
    const Case cases[] = {
        {"no session cookie", false, 4096, {}, 2},
        {"4096 left", true, 4096, {"delete_cookies(https://login.idp.example/acs, \"\")"}, 1},
        {"4097 left",
         true,
         4097,
         {"delete_cookies(https://login.idp.example/acs, \"\")", "delete_all_cookies()"},
         0},
    };
    Serve("https://login.idp.example/acs", Reply(400, "bad"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_handler->DeleteCookies({});
        webbrowser::sim::setCookie("https://login.idp.example/",
                                   c.sessionCookie ? "SamlSession=1" : "Other=1");
        webbrowser::sim::setCookie("https://login.idp.example/",
                                   "Big=" + std::string(c.leftLength - 4, 'x') + "; Domain=idp.example");
        webbrowser::sim::clearCalls();
        m_listener->pages.clear();
        Load("https://login.idp.example/acs");
        std::vector<std::string> deletions = Calls("delete");
        EXPECT_EQ(deletions, c.deletions);
        EXPECT_EQ(webbrowser::sim::cookies().size(), c.cookiesLeft);
        ASSERT_EQ(m_listener->pages.size(), 1u);
        EXPECT_EQ(m_listener->pages[0].result, 1);
    }
}

TEST_F(BrowserEventHandlerTest, AnEmptyListDeletesEveryCookieOnceAndAListEachAddressInOrder) {
    m_handler->DeleteCookies({});
    m_handler->DeleteCookies({"https://c.example", "https://a.example", "https://b.example"});
    EXPECT_EQ(Calls("delete"),
              (std::vector<std::string>{"delete_all_cookies()", "delete_cookies(https://c.example, \"\")",
                                        "delete_cookies(https://a.example, \"\")",
                                        "delete_cookies(https://b.example, \"\")"}));
}

// Two pages 1500 ms apart: the user-name field gets the focus once, 2000 ms after the
// second.
TEST_F(BrowserEventHandlerTest, TheUserNameGetsTheFocusOnceAfterTheLastCompletedPage) {
    Serve("https://idp.example/a", Reply(200, "a"));
    Serve("https://idp.example/b", Reply(200, "b"));
    Load("https://idp.example/a");
    win32::sim::advance(1500);
    Load("https://idp.example/b");
    win32::sim::advance(1999);
    EXPECT_TRUE(Calls("run_script").empty());
    win32::sim::advance(1);
    EXPECT_EQ(
        Calls("run_script"),
        (std::vector<std::string>{
            "run_script(let el = document.getElementById('username'); if (el) el.focus(), javascript)"}));
    EXPECT_EQ(GetFocus(), m_handler->GetBrowserWindow());
    win32::sim::advance(5000);
    EXPECT_EQ(Calls("run_script").size(), 1u);
}

TEST_F(BrowserEventHandlerTest, BeforeNavigateLetsTheNavigationGoAndReportsNothing) {
    EXPECT_FALSE(m_handler->before_navigate(nullptr, "https://idp.example/x"));
    EXPECT_TRUE(m_listener->pages.empty());
}

// A listener the framework let go hears nothing, and the browser goes on loading.
TEST_F(BrowserEventHandlerTest, AListenerThatWentHearsNothing) {
    Serve("https://idp.example/ok", Reply(200, "ok"));
    const std::weak_ptr<RecordingListener> listener = m_listener;
    m_listener.reset();
    Load("https://idp.example/ok");
    EXPECT_TRUE(listener.expired());
    EXPECT_EQ(webbrowser::sim::browsers().front().url, "https://idp.example/ok");
}

// Codes and tokens in an address's query or path never reach a log line.
TEST_F(BrowserEventHandlerTest, NoLogLineShowsAnAddressesQueryOrPath) {
    Serve("https://idp.example/cb?code=Sentinel", Reply(400, "no"));
    Load("https://idp.example/cb?code=Sentinel");
    bool navigated = false;
    for (const host::sim::LogLine& line : m_host.logLines()) {
        EXPECT_EQ(line.text.find(L"Sentinel"), std::wstring::npos) << line.readable();
        EXPECT_EQ(line.text.find(L"/cb"), std::wstring::npos) << line.readable();
        navigated = navigated || line.text == L"navigate to[https://idp.example]";
    }
    EXPECT_TRUE(navigated);
}

}  // namespace
}  // namespace browsertest
