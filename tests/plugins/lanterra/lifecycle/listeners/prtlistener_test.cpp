// The problem-report listener: registered with the telephony service by start, taken off
// by stop; each remote request reaches the hub window as WM_HUB_REPORT_PROBLEM_TELEPHONY,
// sent on the UI thread.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/sim.h"
#include "lifecycle/listeners/prtlistener.h"
#include "lifecycle/listeners/prtmessage.h"
#include "qarn/sim.h"
#include "qarn/simtelephonyservice.h"
#include "support/hostjournal.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

// Holds a listener built over a real window, a simulated framework and a simulated host. The
// listener looks for the telephony service when start runs, not when it is built, so a test can
// still take the service away beforehand.
class PrtListenerTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_framework.setService(QarnUnified::TelephonyService::TypeName, m_telephony);
        m_host.setMaxLogLevel(5);
        m_window = m_windows.Create(0, 0, 100, 100);
        // The sink notes how many reports the window had recorded when this line was logged, which
        // lets a test check the order of message and log line. The search text must match the
        // listener's wording letter for letter, its spelling included; otherwise the count stays
        // 0.
        m_host.setLogSink([this](const std::string& line) {
            if (line.find("received remote amdin upload prt request.") != std::string::npos) {
                m_reportsWhenLogged = m_reports.size();
            }
        });
        m_listener = std::make_shared<CPrtListener>(m_window, &m_framework, &m_host);
    }

    void TearDown() override {
        // The listener was given raw pointers to the framework and the host as well as the window
        // handle, so it goes before the base class tears the desktop down.
        m_listener.reset();
        SimDesktopTest::TearDown();
    }

    struct Report {
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        std::thread::id thread;
    };
    std::size_t Reports() const { return m_reports.size(); }

    host::sim::SimHost m_host;
    QarnUnified::sim::SimServiceFactory m_framework;
    std::shared_ptr<QarnUnified::sim::SimTelephonyService> m_telephony =
        std::make_shared<QarnUnified::sim::SimTelephonyService>();
    std::vector<Report> m_reports;
    // Runs inside the window procedure, so the thread id recorded is that of the thread handling
    // the message. Other messages are ignored and do not disturb the counts.
    RecordingWindowClass m_windows{[this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_HUB_REPORT_PROBLEM_TELEPHONY) {
            m_reports.push_back(Report{wParam, lParam, std::this_thread::get_id()});
        }
    }};
    HWND m_window = nullptr;
    std::shared_ptr<CPrtListener> m_listener;
    std::size_t m_reportsWhenLogged = 0;
};

TEST_F(PrtListenerTest, EachRemoteRequestGivesOneReportSentOnTheUiThread) {
    m_listener->start();
    ASSERT_EQ(m_telephony->prtObserverCount(), 1U);
    EXPECT_TRUE(HostLogged(m_host, L"PrtListener is created and RegisterTelephonyPRTObserver is called."));

    QarnUnified::sim::raiseOnWorkerThread([this] { m_telephony->requestProblemReport(); });
    EXPECT_EQ(Reports(), 0U) << "nothing reaches the window from the framework's thread";
    // The request raised on the worker thread is waiting for the UI thread; pumping here lets it
    // run and reach the window.
    win32::sim::pump();
    EXPECT_EQ(Reports(), 1U);
    // The sink saw 1 report already recorded. Logging before sending would have left 0 here.
    EXPECT_EQ(m_reportsWhenLogged, 1U) << "the line comes after the window handled the message";

    QarnUnified::sim::raiseOnWorkerThread([this] { m_telephony->requestProblemReport(); });
    win32::sim::pump();
    EXPECT_EQ(Reports(), 2U);
    for (const Report& report : m_reports) {
        EXPECT_EQ(report.wParam, 0U);
        EXPECT_EQ(report.lParam, 0);
        EXPECT_EQ(report.thread, std::this_thread::get_id());
    }
}

TEST_F(PrtListenerTest, StopTakesItOffAndALaterRequestReachesNoWindow) {
    m_listener->start();
    m_listener->stop();
    EXPECT_EQ(m_telephony->prtObserverCount(), 0U);
    EXPECT_TRUE(
        HostLogged(m_host, L"PrtListener is destroied and UnregisterTelephonyPRTObserver is called."));
    // The return value of 0 shows that the service found no observer to tell; the pump that
    // follows would bring out a message still waiting.
    EXPECT_EQ(m_telephony->requestProblemReport(), 0U);
    win32::sim::pump();
    EXPECT_EQ(Reports(), 0U);
    // Releasing after stop must not give the warning, because the registration has already ended.
    m_listener.reset();
    EXPECT_FALSE(HostLogged(
        m_host, L"PrtListener is released while it is still registered with the telephony service."));
}

// A listener whose owner did not stop it is still held by the service; released with the
// service, it only logs.
TEST_F(PrtListenerTest, AListenerReleasedWhileRegisteredOnlyLogs) {
    m_listener->start();
    // This drops just the test's own reference. The service is held by both the framework and
    // m_telephony, so both must let go of it before the listener is released with it.
    m_listener.reset();
    m_framework.setService(QarnUnified::TelephonyService::TypeName, nullptr);
    m_telephony.reset();
    EXPECT_TRUE(HostLogged(
        m_host, L"PrtListener is released while it is still registered with the telephony service."));
}

TEST_F(PrtListenerTest, WithoutATelephonyServiceStartRegistersNothing) {
    m_framework.setService(QarnUnified::TelephonyService::TypeName, nullptr);
    m_listener->start();
    EXPECT_TRUE(HostLogged(m_host, L"No telephony service; PrtListener is not registered."));
    // A start that registered nothing leaves nothing to undo, so release without stop stays silent
    // here.
    m_listener.reset();
    EXPECT_FALSE(HostLogged(
        m_host, L"PrtListener is released while it is still registered with the telephony service."));
}

}  // namespace
