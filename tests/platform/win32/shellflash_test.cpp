/*
 * Checks window flashing, the recording of ShellExecuteW calls and the lookup of monitors by
 * point. A test makes the API call and then reads back what the simulator noted: the flash
 * requests, the last request of a window, the executions or the journal. The fixture's window is
 * created visible and so starts out active, which the results of FlashWindowEx depend on.
 */
#include <gtest/gtest.h>

#include <string>

#include "simjournal/boundedjournal.h"
#include "win32/flash.h"
#include "win32/monitor.h"
#include "win32/shellexecute.h"
#include "win32/shellsim.h"
#include "win32/sim.h"
#include "windowtest.h"

namespace {

class FlashTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    }

    // cbSize is not set here, so the record keeps the size its type gives it.
    BOOL Flash(DWORD flags, UINT count) {
        FLASHWINFO info;
        info.hwnd = m_window;
        info.dwFlags = flags;
        info.uCount = count;
        return FlashWindowEx(&info);
    }

    HWND m_window = nullptr;
};

TEST_F(FlashTest, TheResultIsWhetherTheCaptionWasActiveNotWhetherItFlashes) {
    EXPECT_EQ(Flash(FLASHW_TRAY | FLASHW_TIMER, 4), TRUE);  // the active window
    // A window of another program takes the activation. The next flash is the same request as
    // before, but now returns FALSE because the caption is no longer active.
    win32::sim::activateByUser(win32::sim::addForeignWindow({}));
    EXPECT_EQ(Flash(FLASHW_TRAY | FLASHW_TIMER, 4), FALSE);
    EXPECT_EQ(win32::sim::flashRequests().size(), 2u);
    EXPECT_EQ(win32::sim::flashState(m_window)->uCount, 4u);
    // The stop is reported like any other request: its result still tells about the caption, and
    // its flags become the window's last known state.
    EXPECT_EQ(Flash(FLASHW_STOP, 0), FALSE);
    EXPECT_EQ(win32::sim::flashState(m_window)->dwFlags, FLASHW_STOP);
    EXPECT_EQ(win32::sim::journalTexts().back(),
              "FlashWindowEx(" + Handle(m_window) + ", FLASHW_STOP, 0, 0) -> FALSE");
}

TEST_F(FlashTest, ABadRecordOrWindowChangesNothing) {
    FLASHWINFO info;
    info.cbSize = 24;
    info.hwnd = m_window;
    EXPECT_EQ(FlashWindowEx(&info), FALSE);
    info.cbSize = 20;
    // No window was created with this handle value, so the call is refused for its window.
    info.hwnd = reinterpret_cast<HWND>(0x4711);
    EXPECT_EQ(FlashWindowEx(&info), FALSE);
    EXPECT_EQ(FlashWindowEx(nullptr), FALSE);
    // A refused call must leave no request behind, or the counts read by other checks would be
    // wrong.
    EXPECT_TRUE(win32::sim::flashRequests().empty());
}

TEST_F(FlashTest, ShellExecuteIsOnlyRecorded) {
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", L"https://help.example/Quelvo", nullptr, nullptr, 5);
    // ShellExecuteW reports success through a handle value above 32; the journal line below shows
    // that the value here is 42.
    EXPECT_GT(reinterpret_cast<std::uintptr_t>(result), 32u);
    const auto executions = win32::sim::shellExecutions();
    ASSERT_EQ(executions.size(), 1u);
    EXPECT_EQ(executions[0].operation, L"open");
    EXPECT_EQ(executions[0].file, L"https://help.example/Quelvo");
    // The null parameters are read back as empty text, while the journal still prints them as
    // null.
    EXPECT_EQ(executions[0].parameters, L"");
    EXPECT_EQ(executions[0].showCommand, 5);
    EXPECT_EQ(win32::sim::journalTexts().back(),
              "ShellExecuteW(null, \"open\", \"https://help.example/Quelvo\", null, null, 5) -> 42");
}

// A long session keeps the last flash requests only, yet each window's last one stays
// known.
TEST_F(FlashTest, TheLastFlashRequestsAreKeptAndEachWindowsLastIsKnown) {
    // This is the oldest request and the only one from this window. The loop then adds
    // kKeptEntries requests for the other window, one more in total than is kept, so exactly this
    // one is dropped. Its count of 3 must still be found through flashState.
    Flash(FLASHW_TRAY | FLASHW_TIMER, 3);
    const HWND other = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    FLASHWINFO info;
    info.hwnd = other;
    info.dwFlags = FLASHW_TRAY;
    info.uCount = 1;
    for (std::size_t i = 0; i < simjournal::kKeptEntries; ++i) {
        FlashWindowEx(&info);
    }
    EXPECT_EQ(win32::sim::flashRequests().size(), simjournal::kKeptEntries);
    EXPECT_EQ(win32::sim::droppedFlashRequests(), 1u);
    ASSERT_TRUE(win32::sim::flashState(m_window));
    EXPECT_EQ(win32::sim::flashState(m_window)->uCount, 3u);
}

// A reader that remembers the count reads only the executions that came after it.
TEST_F(FlashTest, ShellExecutionsReadSinceALook) {
    ShellExecuteW(nullptr, L"open", L"https://help.example/a", nullptr, nullptr, 5);
    // The count serves as a bookmark: it is 1 after the first call, so the reader starts with the
    // second.
    std::size_t looked = win32::sim::shellExecutionCount();
    EXPECT_EQ(looked, 1u);
    ShellExecuteW(nullptr, L"open", L"https://help.example/b", nullptr, nullptr, 5);
    // The call also moves the bookmark forward, from 1 to 2 here, which is why the same call
    // further down finds nothing new.
    const auto executions = win32::sim::shellExecutionsSince(looked);
    ASSERT_EQ(executions.size(), 1u);
    EXPECT_EQ(executions[0].file, L"https://help.example/b");
    EXPECT_EQ(looked, 2u);
    EXPECT_TRUE(win32::sim::shellExecutionsSince(looked).empty());
}

TEST_F(FlashTest, APointFindsItsMonitorOrTheNearest) {
    // Two monitors lie side by side, meeting at x = 1920. The point at 2000 is on the second; the
    // point at -500 is on neither, so it gives null or, when the nearest is asked for, the first.
    win32::sim::setMonitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true},
                             {{1920, 0, 3840, 1080}, {1920, 0, 3840, 1040}, 144, false}});
    MONITORINFO info;
    GetMonitorInfoW(MonitorFromPoint(POINT{2000, 10}, MONITOR_DEFAULTTONEAREST), &info);
    EXPECT_EQ(info.rcMonitor.left, 1920);
    EXPECT_EQ(MonitorFromPoint(POINT{-500, 10}, MONITOR_DEFAULTTONULL), nullptr);
    GetMonitorInfoW(MonitorFromPoint(POINT{-500, 10}, MONITOR_DEFAULTTONEAREST), &info);
    EXPECT_EQ(info.rcMonitor.left, 0);
}

}  // namespace
