/*
 * Checks how the simulated desktop moves activation, keyboard focus and the foreground between
 * windows, and which messages tell the windows so. The fixture makes two visible but inactive
 * top-level windows, A and B, whose messages the base class logs as text. A test acts through the
 * Win32 calls or as the user, then compares the logged lines and the three current windows. The
 * log is cleared after any preparation, since it would otherwise hold those messages too.
 */
#include "win32/activation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/process.h"
#include "win32/sim.h"
#include "windowtest.h"

namespace {

constexpr RECT kPlace{100, 100, 600, 500};

class ActivationTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_first = Create(WS_OVERLAPPEDWINDOW, kPlace, nullptr, 0, "A");
        m_second = Create(WS_OVERLAPPEDWINDOW, kPlace, nullptr, 0, "B");
        // SW_SHOWNA shows a window without activating it, so each test starts with no active
        // window and no focus.
        ShowWindow(m_first, SW_SHOWNA);
        ShowWindow(m_second, SW_SHOWNA);
        ClearLog();
    }

    // Keeps just the three messages about activation and focus, in the order they arrived, so that
    // sizing or painting messages cannot disturb a comparison.
    std::vector<std::string> Activation() const { return Logged({WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS}); }

    HWND AddOtherApplication() {
        // A window of another process: 5100 is its process and 5104 its thread, as
        // GetWindowThreadProcessId reports them below.
        return win32::sim::addForeignWindow({L"OtherApp", L"Other", {0, 0, 800, 600}, 5100, 5104, true});
    }

    HWND m_first = nullptr;
    HWND m_second = nullptr;
};

TEST_F(ActivationTest, TheWindowLosingTheActivationHearsFirstAndEachNamesTheOther) {
    // SetActiveWindow returns the window that was active before, so the first call gives null and
    // the second gives A.
    EXPECT_EQ(SetActiveWindow(m_first), nullptr);
    EXPECT_EQ(SetActiveWindow(m_second), m_first);
    // A hears that it is losing the activation before B hears that it gains it. The focus moves
    // only after both, again with the loser told first.
    EXPECT_EQ(Activation(), (std::vector<std::string>{
                                "A WM_ACTIVATE 1 other null",
                                "A WM_SETFOCUS from null",
                                "A WM_ACTIVATE 0 other B",
                                "B WM_ACTIVATE 1 other A",
                                "A WM_KILLFOCUS to B",
                                "B WM_SETFOCUS from A",
                            }));
    EXPECT_EQ(GetActiveWindow(), m_second);
    EXPECT_EQ(GetForegroundWindow(), m_second);
    EXPECT_EQ(GetFocus(), m_second);
}

TEST_F(ActivationTest, ActivatingTheActiveWindowAgainSendsNothing) {
    SetActiveWindow(m_first);
    ClearLog();
    BringWindowToTop(m_first);
    SetForegroundWindow(m_first);
    EXPECT_EQ(Activation(), std::vector<std::string>{});
}

TEST_F(ActivationTest, AMinimisedWindowIsActivatedWithTheMinimisedFlagAndNoFocus) {
    // Minimises A without activating it, so the activation under test is the one made by the next
    // call.
    ShowWindow(m_first, SW_SHOWMINNOACTIVE);
    ClearLog();
    SetActiveWindow(m_first);
    EXPECT_EQ(Activation(), std::vector<std::string>{"A WM_ACTIVATE 1 minimised other null"});
    EXPECT_EQ(GetFocus(), nullptr);
}

// Restoring the minimised active window activates it again, now without the flag, and
// gives it the focus: its activation handler runs as on the desktop.
TEST_F(ActivationTest, RestoringTheMinimisedActiveWindowActivatesItAgain) {
    ShowWindow(m_first, SW_SHOWMINNOACTIVE);
    SetActiveWindow(m_first);
    ClearLog();
    ShowWindow(m_first, SW_RESTORE);
    EXPECT_EQ(Activation(),
              (std::vector<std::string>{"A WM_ACTIVATE 1 other null", "A WM_SETFOCUS from null"}));
    EXPECT_EQ(GetFocus(), m_first);
    ClearLog();
    // A is no longer minimised and is already active, so a second restore has nothing to announce.
    ShowWindow(m_first, SW_RESTORE);
    EXPECT_EQ(Activation(), std::vector<std::string>{});
}

TEST_F(ActivationTest, AClickActivatesWithClickActive) {
    // The second argument marks the activation as a mouse click, which turns the message's value
    // from 1 into 2, WA_CLICKACTIVE.
    win32::sim::activateByUser(m_first, true);
    EXPECT_EQ(Activation(),
              (std::vector<std::string>{"A WM_ACTIVATE 2 other null", "A WM_SETFOCUS from null"}));
}

TEST_F(ActivationTest, AnotherApplicationTakingTheForegroundDeactivatesTheActiveWindow) {
    SetActiveWindow(m_first);
    const HWND other = AddOtherApplication();
    ClearLog();
    win32::sim::activateByUser(other);
    // The messages name no other window, because the one taking over belongs to another
    // application. The thread is left with neither an active window nor a focus.
    EXPECT_EQ(Activation(),
              (std::vector<std::string>{"A WM_ACTIVATE 0 other null", "A WM_KILLFOCUS to null"}));
    EXPECT_EQ(GetForegroundWindow(), other);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(ActivationTest, SetActiveWindowLeavesAnotherApplicationInTheForegroundAndSetForegroundWindowDoesNot) {
    const HWND other = AddOtherApplication();
    win32::sim::activateByUser(other);
    // The active window belongs to the thread and the foreground to the whole desktop. This call
    // changes the first alone, while SetForegroundWindow below changes both.
    SetActiveWindow(m_first);
    EXPECT_EQ(GetActiveWindow(), m_first);
    EXPECT_EQ(GetForegroundWindow(), other);
    EXPECT_EQ(SetForegroundWindow(m_second), TRUE);
    EXPECT_EQ(GetForegroundWindow(), m_second);
    EXPECT_EQ(GetActiveWindow(), m_second);
}

TEST_F(ActivationTest, OnlyTopLevelWindowsOfThisProcessCanBeActive) {
    const HWND child = Create(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, m_first, 0, "child");
    const HWND other = AddOtherApplication();
    // A refused call returns null, which is also the answer when nothing was active before. The
    // state is therefore checked separately.
    EXPECT_EQ(SetActiveWindow(child), nullptr);
    EXPECT_EQ(SetActiveWindow(other), nullptr);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(SetFocus(other), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(ActivationTest, FocusOnAChildActivatesItsTopLevelWindow) {
    const HWND child = Create(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, m_first, 0, "child");
    ClearLog();
    // A is activated and takes the focus first, then passes it to the child. The call still
    // returns null, the focus before all of this, and not A.
    EXPECT_EQ(SetFocus(child), nullptr);
    EXPECT_EQ(GetActiveWindow(), m_first);
    EXPECT_EQ(GetFocus(), child);
    EXPECT_EQ(Activation(), (std::vector<std::string>{
                                "A WM_ACTIVATE 1 other null",
                                "A WM_SETFOCUS from null",
                                "A WM_KILLFOCUS to child",
                                "child WM_SETFOCUS from A",
                            }));
    ClearLog();
    SetActiveWindow(m_first);  // the focus stays inside the active window
    EXPECT_EQ(GetFocus(), child);
}

TEST_F(ActivationTest, DestroyingTheActiveWindowDeactivatesItBeforeItsDestroyMessage) {
    SetActiveWindow(m_first);
    ClearLog();
    DestroyWindow(m_first);
    // A must hear of losing the activation and the focus while it still exists, so both come
    // before WM_DESTROY. B is visible but does not inherit the activation.
    EXPECT_EQ(Logged({WM_ACTIVATE, WM_KILLFOCUS, WM_DESTROY}), (std::vector<std::string>{
                                                                   "A WM_ACTIVATE 0 other null",
                                                                   "A WM_KILLFOCUS to null",
                                                                   "A WM_DESTROY",
                                                               }));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetForegroundWindow(), nullptr);
}

TEST_F(ActivationTest, WindowsTellTheirThreadAndProcess) {
    const HWND other = AddOtherApplication();
    DWORD process = 0;
    EXPECT_EQ(GetWindowThreadProcessId(m_first, &process), GetCurrentThreadId());
    EXPECT_EQ(process, GetCurrentProcessId());
    EXPECT_EQ(GetWindowThreadProcessId(other, &process), 5104u);
    EXPECT_EQ(process, 5100u);
    // For a null window the process is set to 0 as well, so the 5100 left by the call before does
    // not survive.
    EXPECT_EQ(GetWindowThreadProcessId(nullptr, &process), 0u);
    EXPECT_EQ(process, 0u);
    EXPECT_EQ(GetCurrentProcessId(), 4200u);
}

// The sequence with which a window forces its way to the front past another application.
TEST_F(ActivationTest, AttachingInputToTheForegroundThreadIsRecordedAndUndone) {
    // The foreground has to belong to another thread, since a thread cannot attach to itself.
    win32::sim::activateByUser(AddOtherApplication());
    // Cleared here so that the journal holds only the five calls compared below. The queries in
    // between leave no entries.
    win32::sim::clearJournal();
    const DWORD foregroundThread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    const DWORD thread = GetCurrentThreadId();
    EXPECT_EQ(AttachThreadInput(thread, foregroundThread, TRUE), TRUE);
    EXPECT_EQ(win32::sim::attachedThreadInputs(),
              (std::vector<std::pair<DWORD, DWORD>>{{thread, foregroundThread}}));
    SetForegroundWindow(m_first);
    SetActiveWindow(m_first);
    BringWindowToTop(m_first);
    EXPECT_EQ(AttachThreadInput(thread, foregroundThread, FALSE), TRUE);

    EXPECT_TRUE(win32::sim::attachedThreadInputs().empty());
    EXPECT_EQ(GetForegroundWindow(), m_first);
    const std::string threads = std::to_string(thread) + ", " + std::to_string(foregroundThread);
    const std::string window = Handle(m_first);
    // SetActiveWindow reports the window itself as the one active before, because
    // SetForegroundWindow had already activated it.
    EXPECT_EQ(win32::sim::journalTexts(), (std::vector<std::string>{
                                              "AttachThreadInput(" + threads + ", TRUE) -> TRUE",
                                              "SetForegroundWindow(" + window + ") -> TRUE",
                                              "SetActiveWindow(" + window + ") -> " + window,
                                              "BringWindowToTop(" + window + ") -> TRUE",
                                              "AttachThreadInput(" + threads + ", FALSE) -> TRUE",
                                          }));
}

TEST_F(ActivationTest, AThreadCannotAttachToItselfOrDetachWhatIsNotAttached) {
    const DWORD thread = GetCurrentThreadId();
    // Three refusals: attaching a thread to itself, attaching to thread 0, and detaching from a
    // thread that this test never attached to.
    EXPECT_EQ(AttachThreadInput(thread, thread, TRUE), FALSE);
    EXPECT_EQ(AttachThreadInput(thread, 0, TRUE), FALSE);
    EXPECT_EQ(AttachThreadInput(thread, 5104, FALSE), FALSE);
}

}  // namespace
