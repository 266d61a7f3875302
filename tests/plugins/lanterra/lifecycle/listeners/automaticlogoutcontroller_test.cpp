// The automatic logout: the limit from "ForceLogoutTimerDesktop", the tick over the
// user's idle time on the one clock, pauses by reason, and a controller that replaces
// another while the watch is paused.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/sim.h"
#include "lifecycle/listeners/automaticlogoutcontroller.h"
#include "lifecycle/listeners/automaticlogoutthreshold.h"
#include "pluginutils/activityutilssim.h"
#include "support/hostjournal.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

// Time, user input and timers are simulated, so a test moves the clock forward and looks at the
// sign-outs counted and the messages logged. Make builds a controller and leaves a reference in
// the handler, which plays the hub window; Started also starts the watch. Since the handler drops
// its reference on logout, a test that keeps none of its own sees the controller destroyed inside
// the tick. Pausing stops the watch but not the idle time, which is why several tests expect a
// sign-out on the first tick after a resume.
constexpr std::uint32_t kFifteenMinutes = 15 * 60000;

// Signs out as the hub window does: the controller is dropped from within the tick.
class FakeHandler final : public IAutoLogoutHandler {
public:
    // The tests pause and resume on the controller directly, so these two have nothing to do.
    void suspendAutomaticLogout(std::string) override {}
    void resumeAutomaticLogoutControl(std::string) override {}
    // Dropping the reference may destroy the controller while its tick is still on the call stack,
    // so the tick must survive that.
    void logoutOnInactivityTimeout() override {
        ++logouts;
        controller.reset();
    }

    int logouts = 0;
    std::shared_ptr<AutomaticLogoutController> controller;
};

class AutomaticLogoutTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_host.setMaxLogLevel(5);
        // Idle time counts from the last input, so this makes it start at zero for each test.
        pluginutils::sim::userInput();
    }

    // Built but not started. The caller's copy keeps the controller alive after a logout has
    // cleared the handler's.
    std::shared_ptr<AutomaticLogoutController> Make(std::uint32_t threshold = kFifteenMinutes) {
        auto controller = std::make_shared<AutomaticLogoutController>(threshold, &m_host, m_handler);
        m_handler->controller = controller;
        return controller;
    }

    std::shared_ptr<AutomaticLogoutController> Started(std::uint32_t threshold = kFifteenMinutes) {
        auto controller = Make(threshold);
        controller->startInactivityTimer();
        return controller;
    }

    // Declared before the handler and so destroyed after it: the controllers hold a plain pointer
    // to this host and may log to it while they are destroyed.
    host::sim::SimHost m_host;
    std::shared_ptr<FakeHandler> m_handler = std::make_shared<FakeHandler>();
};

// Minutes become milliseconds: "15" gives 15 * 60000 = 900000 and "479" gives 28740000, the
// largest limit. Zero, 480, a negative number, text that is no number, an empty value and a
// missing one all leave the logout off.
TEST(AutomaticLogoutThreshold, OnlyOneTo479MinutesSwitchItOn) {
    const std::vector<std::pair<std::optional<std::wstring>, std::optional<std::uint32_t>>> cases{
        {L"0", std::nullopt},   {L"1", 60000},          {L"15", 900000},
        {L"479", 28740000},     {L"480", std::nullopt}, {L"-5", std::nullopt},
        {L"abc", std::nullopt}, {L"", std::nullopt},    {std::nullopt, std::nullopt},
    };
    for (const auto& [text, threshold] : cases) {
        // Copying character by character is enough here, as the texts are plain ASCII; it only
        // labels the failing row.
        SCOPED_TRACE(text ? std::string(text->begin(), text->end()) : "missing");
        EXPECT_EQ(AutomaticLogoutThresholdMs(text), threshold);
    }
}

TEST_F(AutomaticLogoutTest, TheFirstTickPastTheLimitSignsOutOnce) {
    const std::weak_ptr<AutomaticLogoutController> controller = Started();  // held by the handler alone

    // Idle time is now 900000 ms, equal to the limit; the comparison is strict, so one more tick
    // is needed.
    win32::sim::advance(kFifteenMinutes);
    EXPECT_EQ(m_handler->logouts, 0) << "exactly the limit is not past it";
    win32::sim::advance(AutomaticLogoutController::kTickMs);
    EXPECT_EQ(m_handler->logouts, 1);
    EXPECT_TRUE(controller.expired()) << "the sign-out released the controller from within its tick";
    EXPECT_TRUE(HostLogged(m_host, L"Inactivity timer for auto logout has expired, logging out of Quelvo."));
    // Another minute without input brings no second logout, and no timer is left that could cause
    // one.
    win32::sim::advance(60000);
    EXPECT_EQ(m_handler->logouts, 1);
    EXPECT_FALSE(win32::sim::untilNextTimer().has_value());
}

// Five rounds of 59000 ms add up to 295000 ms, far beyond the limit of 60000, but no single idle
// stretch reaches it.
TEST_F(AutomaticLogoutTest, InputKeepsTheUserSignedIn) {
    auto controller = Started(60000);
    for (int minute = 0; minute < 5; ++minute) {
        win32::sim::advance(59000);
        pluginutils::sim::userInput();
    }
    EXPECT_EQ(m_handler->logouts, 0);
    EXPECT_TRUE(controller->IsRunning());
}

// Reasons form a set: suspending twice for A is undone by one resume. The watch runs exactly when
// no reason is left, and resuming an unknown reason logs a warning and changes nothing else.
TEST_F(AutomaticLogoutTest, PausesByReason) {
    enum Op { SuspendA, SuspendB, ResumeA, ResumeB };
    struct Case {
        std::string name;
        std::vector<Op> ops;
        bool running;
        std::vector<std::string> reasons;
        bool warned;
    };
    const std::vector<Case> cases{
        {"suspend A", {SuspendA}, false, {"A"}, false},
        {"suspend A twice", {SuspendA, SuspendA}, false, {"A"}, false},
        {"suspend A twice, resume A", {SuspendA, SuspendA, ResumeA}, true, {}, false},
        {"suspend A, B, resume A", {SuspendA, SuspendB, ResumeA}, false, {"B"}, false},
        {"suspend A, B, resume A, B", {SuspendA, SuspendB, ResumeA, ResumeB}, true, {}, false},
        {"resume A never suspended", {ResumeA}, true, {}, true},
        {"suspend A, resume B", {SuspendA, ResumeB}, false, {"A"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one host, so a warning from an earlier row would otherwise count for this
        // one.
        m_host.clearJournal();
        auto controller = Started();
        for (const Op op : c.ops) {
            switch (op) {
                case SuspendA:
                case SuspendB:
                    controller->suspendAutomaticLogoutControl(op == SuspendA ? "A" : "B");
                    break;
                case ResumeA:
                case ResumeB:
                    controller->resumeAutomaticLogoutControl(op == ResumeA ? "A" : "B");
                    break;
            }
        }
        EXPECT_EQ(controller->IsRunning(), c.running);
        EXPECT_EQ(controller->GetPauseReasons(), c.reasons);
        EXPECT_EQ(HostLogged(m_host, L"Trying to remove session that isn't tracked as ongoing."), c.warned);
        // A resume must start the timer only when it is stopped; resuming A on a running watch
        // would otherwise log this message.
        EXPECT_FALSE(
            HostLogged(m_host, L"An inactivity timer is already running, unable to initialize another."));
    }
}

TEST_F(AutomaticLogoutTest, APausedWatchSignsNobodyOutUntilResumed) {
    auto controller = Started();
    controller->suspendAutomaticLogoutControl("call");
    win32::sim::advance(2 * kFifteenMinutes);
    EXPECT_EQ(m_handler->logouts, 0);
    // Leaves the handler as the only owner, as in the hub window.
    controller.reset();
    m_handler->controller->resumeAutomaticLogoutControl("call");
    // The idle time is now 30 minutes and a tick against a limit of 15, so the first tick after
    // the resume signs out.
    win32::sim::advance(AutomaticLogoutController::kTickMs);
    EXPECT_EQ(m_handler->logouts, 1);
}

// A new limit while a call holds the watch: the new controller takes the pause over.
TEST_F(AutomaticLogoutTest, ALimitChangeWhilePausedStaysPaused) {
    auto previous = Started();
    previous->suspendAutomaticLogoutControl("call");
    previous->suspendAutomaticLogoutControl("share");

    auto replacement = std::make_shared<AutomaticLogoutController>(60000, &m_host, m_handler);
    // Taken over before the start, so that startInactivityTimer finds the reasons and leaves the
    // watch paused.
    replacement->TakeOverPauseReasons(*previous);
    replacement->startInactivityTimer();
    m_handler->controller = replacement;
    previous.reset();
    replacement.reset();

    EXPECT_FALSE(m_handler->controller->IsRunning());
    EXPECT_EQ(m_handler->controller->GetPauseReasons(), (std::vector<std::string>{"call", "share"}));
    // Fifteen times the new limit of one minute, and still no logout while the reasons stand.
    win32::sim::advance(kFifteenMinutes);
    EXPECT_EQ(m_handler->logouts, 0);

    m_handler->controller->resumeAutomaticLogoutControl("call");
    // The second reason has to go as well before the watch runs again.
    m_handler->controller->resumeAutomaticLogoutControl("share");
    win32::sim::advance(AutomaticLogoutController::kTickMs);
    EXPECT_EQ(m_handler->logouts, 1);
}

TEST_F(AutomaticLogoutTest, TakingOverNoPausesLeavesTheWatchRunning) {
    auto previous = Make();
    auto replacement = Started(60000);
    // Here the watch runs already; an empty list of reasons must not stop it.
    replacement->TakeOverPauseReasons(*previous);
    EXPECT_TRUE(replacement->IsRunning());
    EXPECT_TRUE(replacement->GetPauseReasons().empty());
}

TEST_F(AutomaticLogoutTest, WithTheHubWindowGoneTheTickLogsAndStops) {
    auto controller = Started(60000);
    m_handler->controller.reset();
    // The fixture held the last reference to the handler. The controller lives on through the
    // local pointer, and its next tick past the limit finds no one to tell.
    m_handler.reset();
    win32::sim::advance(61000);
    EXPECT_TRUE(HostLogged(m_host, L"Unable to get valid HubWindow pointer."));
    EXPECT_FALSE(controller->IsRunning());
    EXPECT_FALSE(win32::sim::untilNextTimer().has_value());
}

TEST_F(AutomaticLogoutTest, AnUnreadableIdleTimeIsLoggedAndTheWatchGoesOn) {
    auto controller = Started(60000);
    pluginutils::sim::setIdleTimeReadable(false);
    // Twice the limit passes, yet a failed reading counts neither as idle nor as a reason to stop
    // the timer.
    win32::sim::advance(120000);
    EXPECT_TRUE(HostLogged(m_host, L"Error when retrieving idle time from ActivityUtils."));
    EXPECT_EQ(m_handler->logouts, 0);
    pluginutils::sim::setIdleTimeReadable(true);
    win32::sim::advance(AutomaticLogoutController::kTickMs);
    EXPECT_EQ(m_handler->logouts, 1);
}

TEST_F(AutomaticLogoutTest, StartingTwiceAndStoppingAStoppedWatchAreFailedChecks) {
    auto controller = Started();
    controller->startInactivityTimer();
    EXPECT_TRUE(HostLogged(m_host, L"An inactivity timer is already running, unable to initialize another."));
    controller->suspendAutomaticLogoutControl("call");
    // With this reference gone, the local one is the last, and its reset below destroys a
    // controller whose watch is paused. The destructor tries to stop it and logs the message,
    // which the cleared journal can have from nowhere else.
    m_handler->controller.reset();
    m_host.clearJournal();
    controller.reset();
    EXPECT_TRUE(HostLogged(m_host, L"Inactivity timer is not currently running, nothing to stop."));
}

}  // namespace
