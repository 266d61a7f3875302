/*
 * Sends messages whose lParam points to a record and checks that record on both sides, as the
 * window procedure receives it and as the sender gets it back. Each test installs a handler with
 * Answer, triggers one kind of message through the simulated desktop, and then compares the reply
 * with what the handler stored in the test's own variables. The handler runs inside the sending
 * call, so those variables are filled when the call returns. Answer also keeps the sender's
 * process in m_sender, which can be asked for only while the message is being handled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/dpi.h"
#include "win32/metrics.h"
#include "win32/sim.h"
#include "windowtest.h"

namespace {

// Differs from the test's own process, so that a sender passed in by the test can be told from the
// default one.
constexpr DWORD kOtherProcess = 6000;

// The simulated desktop builds the record, the window changes it, the test reads it back.
class PointerMessageTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_window = Create(WS_OVERLAPPEDWINDOW, {100, 100, 600, 500});
    }

    // Record must be the type that the message really carries, since lParam is cast to it
    // unchecked. The callback gets a reference to the sender's record, so what it writes is what
    // the reply shows.
    template <class Record>
    void Answer(UINT message, LRESULT result, std::function<void(WPARAM, Record&)> change) {
        // The message, the result and the callback are copied into the stored handler, because it
        // runs after Answer has returned. What the callback itself captures by reference must live
        // until the message was sent.
        m_respond = [=, this](HWND, UINT received, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            if (received != message) {
                // No value means that this handler has no answer, so other messages do not reach
                // the cast below.
                return std::nullopt;
            }
            m_sender = GetCurrentMessageSenderProcessId();
            change(wParam, *reinterpret_cast<Record*>(lParam));
            return result;
        };
    }

    HWND m_window = nullptr;
    DWORD m_sender = 0;
};

TEST_F(PointerMessageTest, SizingGivesBackTheRectangleAsTheWindowLeftIt) {
    WPARAM edge = 0;
    Answer<RECT>(WM_SIZING, TRUE, [&](WPARAM wParam, RECT& rect) {
        edge = wParam;
        // The record arrives 200 high and leaves 450 high; the other three edges must come back
        // unchanged.
        rect.bottom = rect.top + 450;
    });
    const auto reply = win32::sim::sendSizing(m_window, WMSZ_BOTTOM, {0, 0, 300, 200});
    EXPECT_EQ(reply.result, TRUE);
    EXPECT_EQ(edge, WMSZ_BOTTOM);
    EXPECT_EQ(Rect(reply.record), Rect({0, 0, 300, 450}));
    // No process was passed to sendSizing, so the sender is the test's own.
    EXPECT_EQ(m_sender, GetCurrentProcessId());
}

TEST_F(PointerMessageTest, MinMaxInfoStartsWithTheDesktopsDefaults) {
    Answer<MINMAXINFO>(WM_GETMINMAXINFO, 0, [](WPARAM, MINMAXINFO& info) {
        info.ptMinTrackSize = {388, 666};
    });
    const auto reply = win32::sim::sendGetMinMaxInfo(m_window, kOtherProcess);
    const MINMAXINFO defaults = win32::sim::defaultMinMaxInfo(m_window);
    // Maximised on the default monitor the frame of 4 lies outside the 1920 x 1040 work area.
    EXPECT_EQ(defaults.ptMaxSize.x, 1928);
    // The frame adds 4 on each side: 1920 + 8 is 1928 and 1040 + 8 is 1048, placed at -4, -4.
    EXPECT_EQ(defaults.ptMaxSize.y, 1048);
    EXPECT_EQ(defaults.ptMaxPosition.x, -4);
    EXPECT_EQ(defaults.ptMaxPosition.y, -4);
    EXPECT_EQ(defaults.ptMinTrackSize.x, 136);
    EXPECT_EQ(defaults.ptMinTrackSize.y, 39);
    EXPECT_EQ(defaults.ptMaxTrackSize.x, 1928);
    // The height limit for dragging is 40 more than the maximised height, while the width limit is
    // the same.
    EXPECT_EQ(defaults.ptMaxTrackSize.y, 1088);
    EXPECT_EQ(reply.record.ptMinTrackSize.x, 388);
    EXPECT_EQ(reply.record.ptMinTrackSize.y, 666);
    // The handler wrote only the minimum track size, so the other fields of the reply still hold
    // the defaults.
    EXPECT_EQ(reply.record.ptMaxSize.x, 1928);
    EXPECT_EQ(m_sender, kOtherProcess);
}

TEST_F(PointerMessageTest, WindowPosChangedCarriesTheRecordAsBuilt) {
    WINDOWPOS seen;
    Answer<WINDOWPOS>(WM_WINDOWPOSCHANGED, 0, [&](WPARAM, WINDOWPOS& position) { seen = position; });
    // The size 70 x 80 is passed along with SWP_NOSIZE to show that the flags do not filter the
    // fields: cy still arrives as 80.
    win32::sim::sendWindowPosChanged(m_window, {m_window, nullptr, 5, 6, 70, 80, SWP_NOZORDER | SWP_NOSIZE});
    EXPECT_EQ(seen.hwnd, m_window);
    EXPECT_EQ(seen.x, 5);
    EXPECT_EQ(seen.cy, 80);
    EXPECT_EQ(seen.flags, SWP_NOZORDER | SWP_NOSIZE);
    RECT rect;
    GetWindowRect(m_window, &rect);
    EXPECT_EQ(Rect(rect), Rect({100, 100, 600, 500}));  // only the message: the window did not move
}

TEST_F(PointerMessageTest, MeasureItemGivesBackTheSizeTheWindowWrote) {
    WPARAM control = 99;
    Answer<MEASUREITEMSTRUCT>(WM_MEASUREITEM, TRUE, [&](WPARAM wParam, MEASUREITEMSTRUCT& item) {
        control = wParam;
        // The width is 120 only if the item's ID arrived intact, so the check of the reply covers
        // the way in as well as the way back.
        item.itemWidth = item.itemID == 40522 ? 120 : 0;
        item.itemHeight = 32;
    });
    MEASUREITEMSTRUCT item;
    item.CtlType = ODT_MENU;
    item.itemID = 40522;
    const auto reply = win32::sim::sendMeasureItem(m_window, item);
    EXPECT_EQ(reply.result, TRUE);
    EXPECT_EQ(control, 0u);  // a menu item's message names no control
    EXPECT_EQ(reply.record.itemWidth, 120u);
    EXPECT_EQ(reply.record.itemHeight, 32u);
}

TEST_F(PointerMessageTest, DrawItemNamesTheControlOfAControlItem) {
    WPARAM control = 0;
    UINT state = 0;
    Answer<DRAWITEMSTRUCT>(WM_DRAWITEM, TRUE, [&](WPARAM wParam, DRAWITEMSTRUCT& item) {
        control = wParam;
        state = item.itemState;
    });
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_BUTTON;
    item.CtlID = 22331;
    item.itemState = ODS_SELECTED | ODS_FOCUS;
    EXPECT_EQ(win32::sim::sendDrawItem(m_window, item).result, TRUE);
    EXPECT_EQ(control, 22331u);
    EXPECT_EQ(state, ODS_SELECTED | ODS_FOCUS);
}

TEST_F(PointerMessageTest, AWindowsOwnDpiComesWithTheScaledRectangleAsSuggestion) {
    WPARAM dpis = 0;
    RECT suggested;
    Answer<RECT>(WM_DPICHANGED, 0, [&](WPARAM wParam, RECT& rect) {
        dpis = wParam;
        suggested = rect;
    });
    EXPECT_EQ(GetDpiForWindow(m_window), 96u);
    win32::sim::setWindowDpi(m_window, 144);
    EXPECT_EQ(GetDpiForWindow(m_window), 144u);
    EXPECT_EQ(LOWORD(dpis), 144);
    EXPECT_EQ(HIWORD(dpis), 144);
    // The top left corner stays and the size grows by 144 / 96: 500 wide becomes 750, so right is
    // 850, and 400 high becomes 600, so bottom is 700.
    EXPECT_EQ(Rect(suggested), Rect({100, 100, 850, 700}));
    // Cleared first, because a second message would otherwise leave the same value and go
    // unnoticed.
    dpis = 0;
    win32::sim::setWindowDpi(m_window, 144);
    EXPECT_EQ(dpis, 0u);  // no change, no message
}

}  // namespace
