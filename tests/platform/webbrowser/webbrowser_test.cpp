// The embedded browser library stand-in: pages fetched through the network library with
// each redirect a request of its own, the events through the UI queue, the failures'
// statuses, the start that can fail, and a browser that ends hears nothing more.

#include <gtest/gtest.h>

#include "netutils/loopbackserver.h"
#include "netutils/sim.h"
#include "plekcoreutils/threadpoolsim.h"
#include "support/poolsettle.h"
#include "support/recordingwindowclass.h"
#include "webbrowser/sim.h"
#include "webbrowser/webbrowser.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

using qarn::netutils::sim::Reply;

// Turns each event into one line of text, so that a test can compare order, address and status in
// a single list.
class Events final : public IWebBrowserEvent {
public:
    bool before_navigate(IWebBrowser*, std::string_view url) override {
        seen.push_back("before " + std::string(url));
        // The line is stored before the answer is given, so a cancelled navigation still leaves
        // its "before" entry.
        return cancel;
    }
    void document_complete(IWebBrowser*, std::string_view url) override {
        seen.push_back("complete " + std::string(url));
    }
    void navigate_error(IWebBrowser*, std::string_view url, long status) override {
        seen.push_back("error " + std::string(url) + " " + std::to_string(status));
    }
    std::vector<std::string> seen;
    bool cancel = false;
};

// Each test gets a parent window, a browser attached to it and a loopback server. Shared
// simulation state is reset before the window class is registered, and again after the browser has
// been destroyed, so the browser ends while the pool and the windows it uses still stand.
class WebBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &DefWindowProcW;
        windowClass.lpszClassName = L"ParentWindow";
        RegisterClassExW(&windowClass);
        m_parent =
            CreateWindowExW(0, L"ParentWindow", L"", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        // The call gives both a pointer and a handle. The handle is what ends the browser; the
        // pointer keeps the object callable afterwards.
        m_handle = create_web_browser(&m_browser, 0);
        ASSERT_TRUE(m_browser->attach(m_parent, 0, 0));
        m_browser->set_event_sink(&m_events);
    }
    void TearDown() override {
        destroy_web_browser(m_handle);
        Reset();
    }
    static void Reset() {
        PlekCoreUtils::sim::resetThreadPool();
        webbrowser::sim::reset();
        qarn::netutils::sim::reset();
        win32::sim::reset();
    }
    static void Settle() { SettlePoolAndUiQueue(); }
    // Maps a made-up address to a path on the loopback server, so the test's pages come from this
    // process.
    void Route(const std::string& url, const std::string& path) {
        qarn::netutils::sim::routeUrl(url, m_server.url(path));
    }

    qarn::netutils::sim::LoopbackServer m_server;
    RecordingWindowClass m_windows{[](HWND, UINT, WPARAM, LPARAM) {
    }};
    HWND m_parent = nullptr;
    std::shared_ptr<IWebBrowser> m_browser;
    std::uint32_t m_handle = 0;
    // Declared after m_browser and therefore destroyed before it, which is why TearDown has to end
    // the browser first.
    Events m_events;
};

// Every hop is a request of its own, routed, with its cookies kept; at most five.
TEST_F(WebBrowserTest, RedirectsAreFollowedHopByHopAtMostFive) {
    // Page N redirects to hop N+1 and sets cookie hN. Hop 6 therefore leads to hop 7, which serves
    // the final page.
    for (int hop = 1; hop <= 6; ++hop) {
        m_server.answer("/hop" + std::to_string(hop),
                        Reply(302)
                            .withHeader("Location", "https://hop" + std::to_string(hop + 1) + ".example/")
                            .withHeader("Set-Cookie", "h" + std::to_string(hop) + "=1"));
        Route("https://hop" + std::to_string(hop) + ".example/", "/hop" + std::to_string(hop));
    }
    m_server.answer("/end", Reply(200, "<html>end</html>"));
    Route("https://hop7.example/", "/end");
    // Starting at hop 2 takes exactly five redirects, 2 to 3 up to 6 to 7, and collects the
    // cookies h2 to h6. The "before" event comes once, for the address asked for, and "complete"
    // names the address reached.
    EXPECT_EQ(m_browser->navigate("https://hop2.example/", "", 0), 0);
    EXPECT_TRUE(m_events.seen.empty()) << "events come through the UI queue";
    Settle();
    EXPECT_EQ(m_events.seen,
              (std::vector<std::string>{"before https://hop2.example/", "complete https://hop7.example/"}));
    EXPECT_EQ(m_browser->page_content(), "<html>end</html>");
    EXPECT_EQ(webbrowser::sim::cookies().size(), 5u);
    m_events.seen.clear();
    // Starting at hop 1 would take six redirects. The first five end at hop 6, and the error names
    // hop 7, the target of the one refused.
    m_browser->navigate("https://hop1.example/", "", 0);
    Settle();
    EXPECT_EQ(m_events.seen.back(), "error https://hop7.example/ " + std::to_string(0x800C0014L));
}

TEST_F(WebBrowserTest, FailuresGiveTheEnginesStatuses) {
    m_server.answer("/missing", Reply(404, "gone"));
    Route("https://a.example/missing", "/missing");
    // Route is not used here, because the target must keep the https scheme on the loopback
    // server's port. The expected outcome is an error with a status of its own, not a page.
    qarn::netutils::sim::routeUrl("https://tls.example/",
                                  "https://127.0.0.1:" + std::to_string(m_server.port()) + "/");
    // Each navigation is settled before the next starts, so the events of the four addresses
    // cannot mix.
    for (const char* url : {"https://a.example/missing", "https://tls.example/", "about:blank", "mailto:x"}) {
        m_browser->navigate(url, "", 0);
        Settle();
    }
    EXPECT_EQ(m_events.seen,
              (std::vector<std::string>{"before https://a.example/missing",
                                        "error https://a.example/missing 404", "before https://tls.example/",
                                        "error https://tls.example/ " + std::to_string(0x800C0019L),
                                        "before about:blank", "complete about:blank", "before mailto:x",
                                        "error mailto:x " + std::to_string(0x800C0005L)}));
}

TEST_F(WebBrowserTest, AStartThatFailsAnswersOneAndDoesNothing) {
    // Only one start is made to fail. It answers 1 and not even "before" is heard; the next start
    // answers 0 again.
    webbrowser::sim::failNavigationStarts(1);
    EXPECT_EQ(m_browser->navigate("about:blank", "", 0), 1);
    Settle();
    EXPECT_TRUE(m_events.seen.empty());
    EXPECT_EQ(m_browser->navigate("about:blank", "", 0), 0);
}

// A cancelled navigation brings nothing; an ended browser hears nothing and its window
// goes.
TEST_F(WebBrowserTest, ACancelledNavigationAndAnEndedBrowserBringNoEvents) {
    m_events.cancel = true;
    m_browser->navigate("about:blank", "", 0);
    Settle();
    EXPECT_EQ(m_events.seen, (std::vector<std::string>{"before about:blank"}));
    m_events.cancel = false;
    m_browser->navigate("about:blank", "", 0);
    // The window is read while the browser still has one, so that its end can be checked
    // afterwards.
    const HWND window = m_browser->window();
    // The second navigation has started but its events are not yet delivered, and ending the
    // browser here must drop them. The one entry left is from the cancelled navigation. TearDown
    // passes the same handle again, so a repeated destroy has to be harmless.
    destroy_web_browser(m_handle);
    Settle();
    EXPECT_EQ(m_events.seen.size(), 1u);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(m_browser->navigate("about:blank", "", 0), 1);
}

TEST_F(WebBrowserTest, TheUserFollowsALinkOfThePageShown) {
    m_server.answer("/form", Reply(200, "<form action=\"https://idp.example/post\">"));
    m_server.answer("/post", Reply(200, "done"));
    Route("https://idp.example/form", "/form");
    Route("https://idp.example/post", "/post");
    m_browser->navigate("https://idp.example/form", "", 0);
    Settle();
    // An address that the shown page does not contain is refused. The form's action is accepted
    // and leads to a navigation like any other, which must be settled before its events are read.
    EXPECT_FALSE(webbrowser::sim::follow("https://elsewhere.example/"));
    EXPECT_TRUE(webbrowser::sim::follow("https://idp.example/post"));
    Settle();
    EXPECT_EQ(m_events.seen.back(), "complete https://idp.example/post");
}

}  // namespace
