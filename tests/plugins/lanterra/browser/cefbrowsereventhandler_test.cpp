// The CEF engine over the CEF wrapper library: the start page, every finished load
// reported as a success, load errors only logged, the zoom's conversions and the
// cookie list handed on.

#include "browser/cefbrowsereventhandler.h"

#include <gtest/gtest.h>

#include "cefwrapper/sim.h"
#include "host/sim.h"
#include "netutils/loopbackserver.h"
#include "netutils/sim.h"
#include "plekcoreutils/threadpoolsim.h"
#include "recordinglistener.h"
#include "support/poolsettle.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace browsertest {
namespace {

using qarn::netutils::sim::Reply;

class CefBrowserEventHandlerTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_parent = m_windows.Create(0, 0, 600, 800);
        m_handler = std::make_unique<CefBrowserEventHandler>(&m_host, nullptr);
        // Registered before a test creates a browser, so the report of the start page is not
        // missed.
        m_handler->RegisterListener(m_listener);
    }
    void TearDown() override {
        // The handler goes first, while the simulated desktop and the host it points to are still
        // there.
        m_handler.reset();
        SimDesktopTest::TearDown();
    }
    static void Settle() { SettlePoolAndUiQueue(); }
    // Compares whole lines, so an expected text also rules out anything logged after it on that
    // line.
    bool Logged(const std::wstring& text) const {
        for (const host::sim::LogLine& line : m_host.logLines()) {
            if (line.text == text) {
                return true;
            }
        }
        return false;
    }

    qarn::netutils::sim::LoopbackServer m_server;
    RecordingWindowClass m_windows{[](HWND, UINT, WPARAM, LPARAM) {
    }};
    HWND m_parent = nullptr;
    host::sim::SimHost m_host;
    std::shared_ptr<RecordingListener> m_listener = std::make_shared<RecordingListener>();
    std::unique_ptr<CefBrowserEventHandler> m_handler;
};

// Each CreateBrowser makes a new browser in the parent window, which starts at
// "about:blank": its load end is reported as a success like any other.
TEST_F(CefBrowserEventHandlerTest, TheStartPageIsLoadedAndReported) {
    const HWND window = m_handler->CreateBrowser(m_parent, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetParent(window), m_parent);
    Settle();
    EXPECT_EQ(m_listener->pages, (std::vector<ReportedPage>{{0, "about:blank", ""}}));
    m_handler->CreateBrowser(m_parent, nullptr);
    Settle();
    // The second browser replaces the first: one is left, and the first one's window is gone.
    EXPECT_EQ(CefWrapper::sim::browsers().size(), 1u);
    EXPECT_FALSE(IsWindow(window));
}

// An HTTP error page is a finished load too; a load that fails is logged only.
TEST_F(CefBrowserEventHandlerTest, EveryLoadEndIsASuccessAndALoadErrorIsOnlyLogged) {
    m_handler->CreateBrowser(m_parent, nullptr);
    Settle();
    // Drops the start page's report, so the list compared below begins with the navigations.
    m_listener->pages.clear();
    m_server.answer("/missing", Reply(404, "gone"));
    qarn::netutils::sim::routeUrl("https://idp.example/missing?code=Sentinel", m_server.url("/missing"));
    qarn::netutils::sim::routeUrl("https://tls.example/x",
                                  "https://127.0.0.1:" + std::to_string(m_server.port()) + "/x");
    m_handler->NavigateTo("https://idp.example/missing?code=Sentinel");
    Settle();
    m_handler->NavigateTo("https://tls.example/x");
    Settle();
    // The 404 page has result 0 here, where the web-view engine reports 1 for the same status. The
    // second address adds no entry, because its load failed.
    EXPECT_EQ(m_listener->pages,
              (std::vector<ReportedPage>{{0, "https://idp.example/missing?code=Sentinel", "gone"}}));
    EXPECT_TRUE(Logged(L"Load error: -202"));
    // The logged address ends at the host. The path and the query with its code value would make
    // this line differ and the check fail.
    EXPECT_TRUE(Logged(L"Load end: https://idp.example"));
}

TEST_F(CefBrowserEventHandlerTest, TheZoomPercentageAndTheZoomLevelConvert) {
    // The percentage is 100 plus 100 times the level, so 0.5 gives 150. A level of -1.5 would come
    // to -50, which an unsigned value can't hold, and gives 0.
    const std::pair<double, unsigned int> reads[] = {
        {0.0, 100}, {0.5, 150}, {-0.5, 50}, {1.0, 200}, {-1.5, 0}};
    for (const auto& [level, percent] : reads) {
        EXPECT_EQ(CefBrowserEventHandler::ZoomPercentForLevel(level), percent) << level;
    }
    m_handler->CreateBrowser(m_parent, nullptr);
    // Forgets the calls made while the browser was created, so only the zoom calls are compared.
    CefWrapper::sim::clearCalls();
    for (const unsigned int percent : {100u, 50u, 200u}) {
        m_handler->SetZoom(percent);
    }
    // The way back is the percentage less 100, divided by 100: 50 gives -0.5 and 200 gives 1. Done
    // in unsigned arithmetic, 50 less 100 would wrap to a huge number.
    EXPECT_EQ(CefWrapper::sim::calls(),
              (std::vector<std::string>{"SetZoomLevel(0)", "SetZoomLevel(-0.5)", "SetZoomLevel(1)"}));
    unsigned int zoom = 0;
    m_handler->GetZoom(&zoom);
    // The last percentage set, 200, comes back unchanged after its trip through level 1.
    EXPECT_EQ(zoom, 200u);
    // Starting from -1 shows that the zeros below were written by the call.
    int width = -1;
    int height = -1;
    m_handler->GetContentSize(&width, &height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

TEST_F(CefBrowserEventHandlerTest, TheCookieListGoesToTheBrowserUnchanged) {
    m_handler->CreateBrowser(m_parent, nullptr);
    CefWrapper::sim::clearCalls();
    // An empty list is still handed on and shows up as "DeleteCookies()"; it is not skipped.
    m_handler->DeleteCookies({});
    m_handler->DeleteCookies({"https://a.example", "https://b.example"});
    EXPECT_EQ(
        CefWrapper::sim::calls(),
        (std::vector<std::string>{"DeleteCookies()", "DeleteCookies(https://a.example, https://b.example)"}));
}

}  // namespace
}  // namespace browsertest
