/*
 * Checks the simulated desktop's message queue, timers, window destruction, registered messages
 * and window snapshot. The window handler writes each message to a journal as "message:wParam",
 * and posted steps write to the same journal, so their common order can be compared. Posted work
 * waits until the test pumps, and timers fire only when it advances the clock, which makes the
 * results independent of real time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"
#include "win32/uiqueue.h"
#include "win32/window.h"

namespace {

class DesktopTest : public SimDesktopTest {
protected:
    HWND Create(HWND parent = nullptr) { return m_windows.Create(10, 20, 300, 200, parent); }

    // Declared before m_windows, whose handler appends to it, so it is built first and still
    // exists when the window class is destroyed.
    std::vector<std::string> m_journal;
    RecordingWindowClass m_windows{[this](HWND, UINT message, WPARAM wParam, LPARAM) {
        // Creation messages are left out, so the journal is still empty after Create.
        if (message != WM_NCCREATE && message != WM_CREATE) {
            m_journal.push_back(std::to_string(message) + ":" + std::to_string(wParam));
        }
    }};
};

TEST_F(DesktopTest, PostedMessagesAndStepsRunInOrderWhenPumped) {
    const HWND window = Create();
    PostMessageW(window, WM_USER, 1, 0);
    win32::uiqueue::post([this] { m_journal.push_back("step"); });
    PostMessageW(window, WM_USER, 2, 0);
    EXPECT_TRUE(m_journal.empty());
    // The count covers messages and steps alike, here two and one. 1024 is WM_USER.
    EXPECT_EQ(win32::sim::pump(), 3u);
    EXPECT_EQ(m_journal, (std::vector<std::string>{"1024:1", "step", "1024:2"}));
}

TEST_F(DesktopTest, StepsPostedWhilePumpingRunInTheSamePump) {
    win32::uiqueue::post([this] {
        m_journal.push_back("first");
        win32::uiqueue::post([this] { m_journal.push_back("second"); });
    });
    EXPECT_EQ(win32::sim::pump(), 2u);
    EXPECT_EQ(m_journal, (std::vector<std::string>{"first", "second"}));
}

// The listener hears each post on the posting thread, a worker's too; a post that is
// refused, and any post once the listener has gone, are not heard.
TEST_F(DesktopTest, TheListenerHearsEachPostOnThePostingThread) {
    const HWND window = Create();
    std::atomic<int> heard{0};
    // A plain variable is enough: the worker writes it before join returns, and the test reads it
    // afterwards.
    std::thread::id hearer;
    win32::sim::onPosted([&] {
        hearer = std::this_thread::get_id();
        ++heard;
    });
    std::thread worker([] { win32::uiqueue::post([] {}); });
    // Taken before the join, because a joined thread no longer has an id.
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(hearer, workerId);
    PostMessageW(window, WM_USER, 1, 0);
    // No window has this handle, so the post is refused. The two heard are the worker's step and
    // message 1.
    PostMessageW(reinterpret_cast<HWND>(0x7777), WM_USER, 2, 0);
    EXPECT_EQ(heard.load(), 2);
    win32::sim::onPosted({});
    PostMessageW(window, WM_USER, 3, 0);
    EXPECT_EQ(heard.load(), 2);
    // Pumped are the worker's step and messages 1 and 3. Removing the listener does not stop a
    // post from being queued.
    EXPECT_EQ(win32::sim::pump(), 3u);
}

TEST_F(DesktopTest, MessagesForADestroyedWindowAreDropped) {
    const HWND window = Create();
    PostMessageW(window, WM_USER, 1, 0);
    DestroyWindow(window);
    // Destroying the window journals messages of its own. Clearing them leaves the posted message
    // as the only thing that could still appear.
    m_journal.clear();
    win32::sim::pump();
    EXPECT_TRUE(m_journal.empty());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(PostMessageW(window, WM_USER, 1, 0), FALSE);
}

TEST_F(DesktopTest, DestroyingAParentDestroysItsChildrenAfterItsOwnDestroyMessage) {
    const HWND parent = Create();
    const HWND child = Create(parent);
    DestroyWindow(parent);
    EXPECT_FALSE(IsWindow(child));
    // 2 is WM_DESTROY and 130 is WM_NCDESTROY. Both windows get the first before either gets the
    // second.
    EXPECT_EQ(m_journal, (std::vector<std::string>{"2:0", "2:0", "130:0", "130:0"}));
}

TEST_F(DesktopTest, TimersFallDueInOrderAsTheClockAdvances) {
    const HWND window = Create();
    SetTimer(window, 1, 100, nullptr);
    SetTimer(window, 2, 250, nullptr);
    win32::sim::advance(99);
    EXPECT_TRUE(m_journal.empty());
    win32::sim::advance(201);  // now 300: timer 1 at 100, 200, 300; timer 2 at 250
    EXPECT_EQ(m_journal, (std::vector<std::string>{"275:1", "275:1", "275:2", "275:1"}));
    EXPECT_EQ(GetTickCount(), 300u);
    KillTimer(window, 1);
    m_journal.clear();
    // The clock goes from 300 to 500, where timer 2 is due for the second time. Timer 1 would have
    // fired at 400 and 500 but was stopped.
    win32::sim::advance(200);
    EXPECT_EQ(m_journal, (std::vector<std::string>{"275:2"}));
}

TEST_F(DesktopTest, RegisteredMessagesAreOneNumberPerNameWhateverTheCase) {
    const UINT first = RegisterWindowMessageW(L"TaskbarCreated");
    // Registered messages start at 0xC000, above the ranges that windows and applications number
    // themselves. An empty name gets no number but 0.
    EXPECT_GE(first, 0xC000u);
    EXPECT_EQ(RegisterWindowMessageW(L"taskbarcreated"), first);
    EXPECT_NE(RegisterWindowMessageW(L"WM_TRAYICON"), first);
    EXPECT_EQ(RegisterWindowMessageW(L""), 0u);
}

TEST_F(DesktopTest, SnapshotShowsWhatAUserWouldSee) {
    const HWND window = Create();
    SetWindowTextW(window, L"Quelvo");
    ShowWindow(window, SW_SHOW);
    EnableWindow(window, FALSE);
    const auto windows = win32::sim::windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].handle, window);
    EXPECT_EQ(windows[0].className, RecordingWindowClass::ClassName);
    EXPECT_EQ(windows[0].text, L"Quelvo");
    EXPECT_TRUE(windows[0].visible);
    EXPECT_FALSE(windows[0].enabled);
    // The rectangle holds edges, not sizes: 10 + 300 and 20 + 200.
    EXPECT_EQ(windows[0].rect.right, 310);
    EXPECT_EQ(windows[0].rect.bottom, 220);
}

}  // namespace
