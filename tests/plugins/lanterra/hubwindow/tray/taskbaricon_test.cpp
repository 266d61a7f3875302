// The flashing of the hub window's task-bar button.

#include "hubwindow/tray/taskbaricon.h"

#include <gtest/gtest.h>

#include "host/sim.h"
#include "plugins/lanterra/hubwindow/fakehubwindowfactory.h"
#include "support/hostjournal.h"
#include "support/simdesktoptest.h"
#include "win32/shellsim.h"

namespace {

class TaskBarIconTest : public SimDesktopTest {
protected:
    // The icon gets this host's address, and HostLogged then looks in the host's log for the
    // icon's trace lines.
    host::sim::SimHost m_host;
};

TEST_F(TaskBarIconTest, FlashingAsksForFourFlashesOnATimerAndStoppingForNone) {
    struct Case {
        bool flash;
        DWORD flags;
        UINT count;
        const wchar_t* trace;
    };
    // Both cases run in this order on one icon, so the stop has a running flash to replace: the
    // stored count goes from 4 to 0.
    const Case cases[] = {
        {true, FLASHW_TRAY | FLASHW_TIMER, 4, L"setFlashingState( true )"},
        {false, FLASHW_STOP, 0, L"setFlashingState( false )"},
    };
    const HWND window = hubwindowtest::CreateFakeWindow(L"Hub", WS_OVERLAPPEDWINDOW, 300, 600, nullptr);
    const std::shared_ptr<TaskBarIcon> icon = TaskBarIcon::initFlashInfo(window, &m_host);
    EXPECT_TRUE(HostLogged(m_host, L"initFlashInfo()"));
    for (const Case& c : cases) {
        // The window is not active: the desktop's own answer would be FALSE.
        EXPECT_TRUE(icon->setFlashingState(c.flash)) << c.flash;
        // The simulator's record is optional, so the assertion below must pass before its fields
        // are read.
        const std::optional<FLASHWINFO> state = win32::sim::flashState(window);
        ASSERT_TRUE(state) << c.flash;
        // Twenty bytes are five four-byte fields, the layout of FLASHWINFO with a 32-bit window
        // handle.
        EXPECT_EQ(state->cbSize, 20u);
        EXPECT_EQ(state->dwFlags, c.flags) << c.flash;
        EXPECT_EQ(state->uCount, c.count) << c.flash;
        // A zero timeout asks Windows for the default cursor blink rate.
        EXPECT_EQ(state->dwTimeout, 0u) << c.flash;
        EXPECT_TRUE(HostLogged(m_host, c.trace)) << c.flash;
    }
}

TEST_F(TaskBarIconTest, AWindowThatIsGoneIsNotFlashed) {
    const HWND window = hubwindowtest::CreateFakeWindow(L"Hub", WS_OVERLAPPEDWINDOW, 300, 600, nullptr);
    const std::shared_ptr<TaskBarIcon> icon = TaskBarIcon::initFlashInfo(window, &m_host);
    // The icon outlives its window here, so the call must report failure and leave no flash state
    // behind for the dead handle.
    DestroyWindow(window);
    EXPECT_FALSE(icon->setFlashingState(true));
    EXPECT_FALSE(win32::sim::flashState(window));
}

}  // namespace
