// The CEF wrapper library stand-in: the start page, loads in the main frame through the
// UI queue, load errors, cookies, the cache mark, and a browser let go hears nothing.

#include <gtest/gtest.h>

#include "cefwrapper/cefwrapper.h"
#include "cefwrapper/sim.h"
#include "netutils/loopbackserver.h"
#include "netutils/sim.h"
#include "plekcoreutils/stringutils.h"
#include "plekcoreutils/threadpoolsim.h"
#include "support/poolsettle.h"
#include "support/recordingwindowclass.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

using qarn::netutils::sim::Reply;

// Records load ends and load errors as text lines in order of arrival, so a test can compare the
// whole sequence at once. Address changes, title changes and popups leave no entry.
class Events final : public CefWrapper::ICefBrowserEvent {
public:
    void OnLoadEnd(std::shared_ptr<CefWrapper::IFrame> frame) override {
        seen.push_back("end " + PlekCoreUtils::toString(frame->GetURL()) + " " +
                       PlekCoreUtils::toString(frame->GetContent()));
    }
    void OnLoadError(std::shared_ptr<CefWrapper::IFrame>, int code, const std::wstring&,
                     const std::wstring& url) override {
        seen.push_back("error " + std::to_string(code) + " " + PlekCoreUtils::toString(url));
    }
    void OnAddressChange(std::shared_ptr<CefWrapper::IFrame>, const std::wstring&) override {}
    void OnTitleChange(const std::wstring&) override {}
    bool OnBeforePopup(const std::wstring&) override { return false; }
    std::vector<std::string> seen;
};

// Gives each test a parent window and a browser that reports to m_events, but does not create the
// browser's own window. Tests that need a main frame call Create themselves and then Settle, which
// lets the queued work run.
class CefWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &DefWindowProcW;
        windowClass.lpszClassName = L"ParentWindow";
        RegisterClassExW(&windowClass);
        m_parent =
            CreateWindowExW(0, L"ParentWindow", L"", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        m_browser = CefWrapper::Cef::createCefBrowser();
        m_browser->SetEventSink(&m_events);
    }
    void TearDown() override {
        // The browser holds a plain pointer to m_events, which is destroyed before m_browser as
        // the later member. Letting the browser go here ends that use first, and also comes before
        // the simulations are reset.
        m_browser.reset();
        Reset();
    }
    // Runs before and after each test because the simulations' state is shared by the whole
    // process: cookies, marks or routes left behind would change the next test's results.
    static void Reset() {
        PlekCoreUtils::sim::resetThreadPool();
        CefWrapper::sim::reset();
        qarn::netutils::sim::reset();
        win32::sim::reset();
    }
    static void Settle() { SettlePoolAndUiQueue(); }

    qarn::netutils::sim::LoopbackServer m_server;
    RecordingWindowClass m_windows{[](HWND, UINT, WPARAM, LPARAM) {
    }};
    HWND m_parent = nullptr;
    std::shared_ptr<CefWrapper::IWebBrowser> m_browser;
    Events m_events;
};

TEST_F(CefWrapperTest, TheStartPageAndEachLoadEndComeThroughTheUiQueue) {
    EXPECT_EQ(m_browser->GetMainFrame(), nullptr);
    m_browser->Create(m_parent, L"about:blank", 0, true, 0, 0);
    EXPECT_EQ(GetParent(m_browser->GetWindow()), m_parent);
    m_server.answer("/missing", Reply(404, "gone"));
    qarn::netutils::sim::routeUrl("https://a.example/missing", m_server.url("/missing"));
    // This address leads to the same loopback port but over https, and its load is expected to
    // fail.
    qarn::netutils::sim::routeUrl("https://tls.example/",
                                  "https://127.0.0.1:" + std::to_string(m_server.port()) + "/");
    Settle();
    for (const wchar_t* url : {L"https://a.example/missing", L"https://tls.example/"}) {
        m_browser->GetMainFrame()->LoadURL(url);
        // Settling inside the loop finishes one load before the next begins, which keeps the
        // recorded order fixed.
        Settle();
    }
    // A 404 answer still counts as a load end, with its body as the content. The first entry ends
    // in a space because the blank page has no content. Events name the requested address, not the
    // loopback one it was routed to.
    EXPECT_EQ(m_events.seen,
              (std::vector<std::string>{"end about:blank ", "end https://a.example/missing gone",
                                        "error -202 https://tls.example/"}));
}

TEST_F(CefWrapperTest, CookiesOfEachAddressOrAllGoAndTheCacheIsMarked) {
    CefWrapper::sim::setCookie("https://a.example/", "k=1");
    CefWrapper::sim::setCookie("https://a.example/", "w=1; Domain=a.example");
    CefWrapper::sim::setCookie("https://b.example/", "k=1");
    m_browser->DeleteCookies({"https://a.example/x"});
    // Of the three cookies, both for a.example go, the one with a Domain included, although the
    // address given has another path. Only the one for b.example is left.
    EXPECT_EQ(CefWrapper::sim::cookies().size(), 1u);
    // An empty list means every cookie, not none.
    m_browser->DeleteCookies({});
    EXPECT_TRUE(CefWrapper::sim::cookies().empty());
    CefWrapper::Cef::markResetCefCache();
    EXPECT_EQ(CefWrapper::sim::cacheResetMarks(), 1);
}

TEST_F(CefWrapperTest, ABrowserLetGoHearsNothingAndItsWindowGoes) {
    m_browser->Create(m_parent, L"about:blank", 0, true, 0, 0);
    // The handle is fetched now because the browser can no longer be asked for it after the reset.
    const HWND window = m_browser->GetWindow();
    m_browser.reset();
    // Nothing was settled after Create, so the start page's events were still outstanding when the
    // browser was let go. Running the queue now shows that they no longer reach the sink.
    Settle();
    EXPECT_TRUE(m_events.seen.empty());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(CefWrapper::sim::browsers().empty());
}

}  // namespace
