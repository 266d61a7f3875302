// The window icons of WM_SETICON and the repaint request.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "win32/messages.h"
#include "win32/paint.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

// The tests send messages to a window and then ask either the simulator for the icon it holds or
// the journal for the call.
class WindowIconsTest : public SimDesktopTest {
protected:
    // Searches for part of a line, so a test can leave out the window handle, whose value it does
    // not know beforehand.
    static bool Journaled(const std::string& part) {
        const std::vector<std::string> lines = win32::sim::journalTexts();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // The callback returns nothing, so it cannot answer a message; the replies the tests see come
    // from the default handling.
    RecordingWindowClass m_class{[](HWND, UINT, WPARAM, LPARAM) {
    }};
    // The values are only compared and searched for in the journal, where this one reads
    // 0x7100000.
    const HICON m_big = reinterpret_cast<HICON>(0x7100000);
    const HICON m_small = reinterpret_cast<HICON>(0x7100004);
};

TEST_F(WindowIconsTest, TheDefaultProcedureKeepsBothIconsAndGivesBackTheOneReplaced) {
    const HWND window = m_class.Create(0, 0, 100, 100);
    // WM_SETICON answers with the icon it replaces. Nothing was set before, so both first calls
    // give 0.
    EXPECT_EQ(SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_big)), 0);
    EXPECT_EQ(SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_small)), 0);
    EXPECT_EQ(SendMessageW(window, WM_GETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(m_big));
    EXPECT_EQ(win32::sim::windowIcon(window, ICON_SMALL), m_small);
    // The big icon is replaced by the small handle, and the answer is the old big one. The small
    // slot is separate and is not affected.
    EXPECT_EQ(SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_small)),
              reinterpret_cast<LRESULT>(m_big));
    // An icon kind that does not exist is not stored and gives 0, yet the message is still written
    // to the journal with its plain number.
    EXPECT_EQ(SendMessageW(window, WM_SETICON, 7, reinterpret_cast<LPARAM>(m_big)), 0);  // no such icon
    EXPECT_EQ(win32::sim::windowIcon(window, 7), nullptr);
    EXPECT_TRUE(Journaled("WM_SETICON, ICON_BIG, 0x7100000"));
    EXPECT_TRUE(Journaled("WM_SETICON, 7, 0x7100000"));

    // The icons belong to the simulator's state, so a reset forgets them along with the rest.
    win32::sim::reset();
    EXPECT_EQ(win32::sim::windowIcon(window, ICON_SMALL), nullptr);
}

TEST_F(WindowIconsTest, ARepaintIsAskedOfWindowsOnlyAndRecorded) {
    const HWND window = m_class.Create(0, 0, 100, 100);
    EXPECT_TRUE(UpdateWindow(window));
    DestroyWindow(window);
    // A handle whose window was destroyed is refused just like null, and the refused call is
    // recorded as well.
    EXPECT_FALSE(UpdateWindow(window));
    EXPECT_FALSE(UpdateWindow(nullptr));
    EXPECT_TRUE(Journaled("UpdateWindow(null) -> FALSE"));
}

}  // namespace
