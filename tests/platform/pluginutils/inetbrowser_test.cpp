// The embedded browser: it keeps its page and reports the end of loading once, from the
// UI queue, to an observer that still exists, and only while it exists itself.

#include "pluginutils/inetbrowser.h"

#include <gtest/gtest.h>

#include <memory>

#include "oq/sim.h"
#include "pluginutils/inetbrowsersim.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

// Counts the reports, so that a second one for the same load shows up as 2.
struct CountingObserver final : pluginutils::IBrowserLoadEndedEventsObserver {
    void OnBrowserLoadEnded() override { ++reports; }
    int reports = 0;
};

class InetBrowserTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // The native window has to exist first, because the place is created on top of it.
        m_native = m_windowClass.Create(0, 0, 100, 100);
        m_place = OQ::sim::createWindow(m_native, 96);
    }
    void TearDown() override {
        // The window goes while the simulated desktop is still up. Its class is a member and so
        // outlives TearDown.
        DestroyWindow(m_native);
        SimDesktopTest::TearDown();
    }

    RecordingWindowClass m_windowClass{[](HWND, UINT, WPARAM, LPARAM) {
    }};
    HWND m_native = nullptr;
    HVEXAWND m_place = nullptr;
};

TEST_F(InetBrowserTest, APageGivenTwiceBeforeTheQueueRunsIsReportedOnce) {
    const auto observer = std::make_shared<CountingObserver>();
    const std::shared_ptr<pluginutils::InetBrowser> browser =
        pluginutils::InetBrowser::CreateInetBrowser(nullptr, nullptr, 0);
    browser->RegisterLoadEndedObserver(observer);
    browser->Prepare();
    // Without a place the page is refused, and the checks below show that it leaves no trace in
    // the browser's state.
    EXPECT_FALSE(browser->ShowHtml(nullptr, m_native, L"<p>none</p>")) << "no place";
    EXPECT_TRUE(browser->ShowHtml(m_place, m_native, L"<p>first</p>"));
    // The second page replaces the first while the first one's report is still waiting in the
    // queue, so the two loads end in a single report.
    EXPECT_TRUE(browser->ShowHtml(m_place, m_native, L"<p>second</p>"));
    EXPECT_EQ(observer->reports, 0) << "reported from the queue";
    win32::sim::pump();
    EXPECT_EQ(observer->reports, 1);
    const std::vector<pluginutils::sim::BrowserState> browsers = pluginutils::sim::browsers();
    ASSERT_EQ(browsers.size(), 1u);
    EXPECT_EQ(browsers.front().page, L"<p>second</p>");
    EXPECT_EQ(browsers.front().place, m_place);
    // The flag is set by the pump, together with the report.
    EXPECT_TRUE(browsers.front().prepared && browsers.front().loadReported);
}

TEST_F(InetBrowserTest, NoReportReachesAGoneObserverOrComesFromAGoneBrowser) {
    auto observer = std::make_shared<CountingObserver>();
    auto browser = pluginutils::InetBrowser::CreateInetBrowser(nullptr, nullptr, 0);
    browser->RegisterLoadEndedObserver(observer);
    browser->ShowHtml(m_place, m_native, L"<p>page</p>");
    // Drops the test's reference while a report is queued. The browser must vanish at once, before
    // the pump, so the waiting report may not keep it alive.
    browser.reset();
    EXPECT_TRUE(pluginutils::sim::browsers().empty());
    win32::sim::pump();
    EXPECT_EQ(observer->reports, 0);

    browser = pluginutils::InetBrowser::CreateInetBrowser(nullptr, nullptr, 0);
    browser->RegisterLoadEndedObserver(observer);
    browser->ShowHtml(m_place, m_native, L"<p>page</p>");
    // This time the browser stays and the test gives up its observer.
    observer.reset();
    win32::sim::pump();
    // The load still counts as reported, so pumping has to work without the test's observer.
    EXPECT_TRUE(pluginutils::sim::browsers().front().loadReported);
}

}  // namespace
