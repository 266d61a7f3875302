// The automatic logout: the minutes of "ForceLogoutTimerDesktop", the controller made and
// replaced while the user is signed in, the pauses by reason and the sign-out at the
// time-out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hubwindow/automaticlogoutsetting.h"
#include "hubwindowtest.h"
#include "qarn/simsystemservice.h"
#include "win32/activation.h"

namespace hubwindowtest {
namespace {

// The reader is tested by itself, from a flag for a defined value and its text, with no window
// involved. A text that is unset, empty or zero must come back as Off and not as Rejected, because
// the window logs a warning for a rejected value.
TEST(AutomaticLogoutSettingTest, OnlyOneTo479MinutesWatchAndOnlyUnsetOrZeroAreTheQuietOff) {
    struct Case {
        bool defined;
        const wchar_t* text;
        AutomaticLogoutSetting::Kind kind;
        std::uint32_t thresholdMs;
    };
    // A Watch threshold is the minutes times 60000, so 15 gives 900000 and 479 gives 28740000; the
    // other kinds leave it at 0. The text counts as a whole: 10abc is not read as 10, and
    // 99999999999, too large for 32 bits, is rejected instead of wrapping into the range.
    const Case cases[] = {
        {false, L"", AutomaticLogoutSetting::Off, 0},
        {true, L"", AutomaticLogoutSetting::Off, 0},
        {true, L"0", AutomaticLogoutSetting::Off, 0},
        {true, L"1", AutomaticLogoutSetting::Watch, 60000},
        {true, L"15", AutomaticLogoutSetting::Watch, 900000},
        {true, L"479", AutomaticLogoutSetting::Watch, 28740000},
        {true, L"480", AutomaticLogoutSetting::Rejected, 0},
        {true, L"-5", AutomaticLogoutSetting::Rejected, 0},
        {true, L"abc", AutomaticLogoutSetting::Rejected, 0},
        {true, L"10abc", AutomaticLogoutSetting::Rejected, 0},
        {true, L"99999999999", AutomaticLogoutSetting::Rejected, 0},
    };
    for (const Case& c : cases) {
        const AutomaticLogoutSetting setting = ReadAutomaticLogoutSetting(c.defined, c.text);
        EXPECT_EQ(setting.kind, c.kind) << Narrow(c.text);
        EXPECT_EQ(setting.thresholdMs, c.thresholdMs) << Narrow(c.text);
    }
}

class HubWindowAutomaticLogoutTest : public HubWindowTest {
protected:
    // The system service is registered and signed in before Create, so the window already finds
    // that state when it is made. The journals are cleared last, to leave out what creation
    // logged.
    void SetUp() override {
        HubWindowTest::SetUp();
        m_framework.setService(QarnUnified::SystemService::TypeName, m_system);
        m_system->setSignInState(QarnUnified::SIGNED_IN);
        Create();
        ClearJournals();
    }

    // The limit is set before OnLoginSuccess, so that the sign-in finds it. Nothing is pumped
    // here, so what a test sees right afterwards comes from these two calls alone.
    void SignInWith(const wchar_t* minutes) {
        m_framework.config()->set(L"ForceLogoutTimerDesktop", minutes);
        m_window->OnLoginSuccess();
    }

    // Null once the last owner has let the controller go. A test that stores the result becomes an
    // owner itself and keeps the controller alive after the window drops it.
    std::shared_ptr<FakeAutomaticLogoutController> Controller() const {
        return m_factory->automaticLogout.lock();
    }

    // The rejected value is part of the expected line, so a warning about another value does not
    // match.
    bool WarnedAbout(const std::wstring& value) const {
        return Logged(
            L"ForceLogoutTimerDesktop is not a number of minutes from 1 to 479, automatic logout is off: \"" +
            value + L"\"");
    }

    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
};

// The rows run on one window, so their order matters: 479 leaves a controller behind, and the
// sign-in with 480 must then end with none.
TEST_F(HubWindowAutomaticLogoutTest,
       TheLimitGivesAControllerOnlyFromOneTo479MinutesAndAWarningForWhatIsNoLimit) {
    struct Case {
        const wchar_t* minutes;
        bool controller;
        bool warned;
    };
    const Case cases[] = {{L"479", true, false}, {L"480", false, true}, {L"0", false, false},
                          {L"abc", false, true}, {L"-5", false, true},  {L"1", true, false}};
    for (const Case& c : cases) {
        ClearJournals();
        m_calls->clear();
        SignInWith(c.minutes);
        EXPECT_EQ(Controller() != nullptr, c.controller) << Narrow(c.minutes);
        EXPECT_EQ(WarnedAbout(c.minutes), c.warned) << Narrow(c.minutes);
        // A limit that is off or rejected must not even reach the factory; a usable one reaches it
        // once per sign-in.
        EXPECT_EQ(Calls("Factory.CreateAutomaticLogoutController").size(), c.controller ? 1u : 0u);
    }
    // The last row left a controller for one minute. This sign-in has to replace it with one whose
    // threshold is 479 times 60000.
    SignInWith(L"479");
    const std::shared_ptr<FakeAutomaticLogoutController> controller = Controller();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->thresholdMs, 28740000u);
    // The controller knows the window only through a weak pointer, since the window owns the
    // controller and two strong pointers would keep both alive. The cast compares the addresses as
    // the same interface.
    EXPECT_EQ(controller->handler.lock().get(), static_cast<IAutoLogoutHandler*>(m_window.get()));
}

// The change reaches the window on the UI thread; the new controller takes over the old
// one's pauses and watches before the old one goes.
TEST_F(HubWindowAutomaticLogoutTest, AChangeWhileSignedInReplacesTheControllerOnTheUiThread) {
    SignInWith(L"10");
    // This gives the old controller a pause that the new one has to take over.
    m_window->suspendAutomaticLogout("call");
    m_calls->clear();
    QarnUnified::sim::raiseOnWorkerThread(
        [&] { m_framework.config()->set(L"ForceLogoutTimerDesktop", L"20"); });
    // Until the pump runs, the thread that made the change must not have touched a controller.
    EXPECT_TRUE(m_calls->empty());
    win32::sim::pump();
    // The list is compared in order. Taking over the pause comes before the start of the timer, or
    // the new controller would begin to count during the call. The numbers tell the two apart:
    // 600000 is the old 10 minutes, 1200000 the new 20.
    EXPECT_EQ(*m_calls, (std::vector<std::string>{"Factory.CreateAutomaticLogoutController(1200000)",
                                                  "AutomaticLogout(1200000).takeOver(call)",
                                                  "AutomaticLogout(1200000).startInactivityTimer",
                                                  "AutomaticLogout(600000).destroyed"}));

    m_calls->clear();
    m_framework.config()->set(L"ForceLogoutTimerDesktop", L"0");
    win32::sim::pump();
    // Turning the limit to 0 while signed in only destroys the controller; the factory is not
    // asked for another.
    EXPECT_EQ(*m_calls, (std::vector<std::string>{"AutomaticLogout(1200000).destroyed"}));
    EXPECT_FALSE(Controller());
}

TEST_F(HubWindowAutomaticLogoutTest, PausesAndTheirEndsReachTheControllerOnlyWhileAutomaticLogoutIsOn) {
    // Nobody has signed in through the window yet, so there is no controller and both calls must
    // pass without effect.
    m_window->suspendAutomaticLogout("A");
    m_window->resumeAutomaticLogoutControl("A");
    EXPECT_TRUE(m_calls->empty());

    SignInWith(L"10");
    m_calls->clear();
    // The two pauses overlap. Each call is passed on with its own reason, so the end of A goes
    // through while B still holds; the window does not merge them.
    m_window->suspendAutomaticLogout("A");
    m_window->suspendAutomaticLogout("B");
    m_window->resumeAutomaticLogoutControl("A");
    m_window->resumeAutomaticLogoutControl("B");
    EXPECT_EQ(*m_calls, (std::vector<std::string>{
                            "AutomaticLogout(600000).suspend(A)", "AutomaticLogout(600000).suspend(B)",
                            "AutomaticLogout(600000).resume(A)", "AutomaticLogout(600000).resume(B)"}));

    // Signing out drops the controller: a later resume is ignored.
    m_window->OnSignOut();
    // Cleared after the sign-out, because dropping the controller records its destruction.
    m_calls->clear();
    m_window->resumeAutomaticLogoutControl("B");
    EXPECT_TRUE(m_calls->empty());
}

// The controller asks through its handler; the window signs out once, drops the
// controller and its subscription, and comes forward.
TEST_F(HubWindowAutomaticLogoutTest, TheTimeOutSignsOutDropsTheControllerAndBringsTheWindowForward) {
    ShowWindow(Window(), SW_SHOW);
    SignInWith(L"15");
    ClearJournals();
    // Held here so that the controller survives being dropped by the window in the middle of the
    // call below, and so that its use count can show the drop.
    const std::shared_ptr<FakeAutomaticLogoutController> controller = Controller();
    ASSERT_TRUE(controller);
    const std::shared_ptr<IAutoLogoutHandler> handler = controller->handler.lock();
    ASSERT_TRUE(handler);
    handler->logoutOnInactivityTimeout();
    EXPECT_TRUE(Logged(L"Logging out Quelvo on inactivity timeout."));
    EXPECT_EQ(HostCalls("IHubHost.SignOutHub").size(), 1u);
    EXPECT_EQ(controller.use_count(), 1);  // the window let go of it
    // With no subscriber left, a later change of the minutes cannot create a controller for a user
    // who has signed out.
    EXPECT_EQ(m_framework.config()->subscriberCount(L"ForceLogoutTimerDesktop"), 0u);
    EXPECT_EQ(GetForegroundWindow(), Window());
}

TEST_F(HubWindowAutomaticLogoutTest,
       TheTimeOutAfterTheWindowIsDestroyedSignsOutWithoutBringingAWindowForward) {
    SignInWith(L"15");
    const std::shared_ptr<FakeAutomaticLogoutController> controller = Controller();
    ASSERT_TRUE(controller);
    // Locked before the window is destroyed; this strong pointer keeps the handler object alive
    // for the call that follows.
    const std::shared_ptr<IAutoLogoutHandler> handler = controller->handler.lock();
    ASSERT_TRUE(handler);
    DestroyWindow(Window());
    ClearJournals();
    handler->logoutOnInactivityTimeout();
    // The sign-out must still happen without a window handle; only bringing the window forward is
    // left out.
    EXPECT_EQ(HostCalls("IHubHost.SignOutHub").size(), 1u);
    EXPECT_TRUE(DesktopCalls("SetForegroundWindow").empty());
}

TEST_F(HubWindowAutomaticLogoutTest, WithoutAControllerFromTheFactoryTheWatchIsSkippedWithALogLine) {
    m_factory->withhold(Made::AutomaticLogoutController);
    SignInWith(L"10");
    EXPECT_TRUE(Logged(L"The automatic logout is not available; skipped."));
    // The sign-in went on without a controller, so a pause must cope with its absence just as it
    // does when the limit is off.
    m_window->suspendAutomaticLogout("A");
    EXPECT_TRUE(Calls("AutomaticLogout").empty());
}

}  // namespace
}  // namespace hubwindowtest
