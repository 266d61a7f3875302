// ATL::CWindow's centring: over the owner or the given window, else within the work
// area of the nearest monitor (the Windows stand-in's one monitor, 0,0 to 1920,1040
// for now), always kept within that work area.

#include "atl/window.h"

#include <gtest/gtest.h>

#include <array>

#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "win32/window.h"

namespace {

// An array is returned so that EXPECT_EQ can compare and print all four edges at once.
std::array<LONG, 4> RectOf(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

class CenterWindowTest : public SimDesktopTest {
protected:
    RecordingWindowClass m_class{[](HWND, UINT, WPARAM, LPARAM) {
    }};
};

// Over the owner 100,100 to 700,500 the centre is 400,300, so a 300 by 200 window gets 250,200 to
// 550,400. An owner 301 wide leaves one spare pixel, and half of it rounds down to 0. The owner at
// 1800,950 would put the window at 1750,925, so it is moved back to 1620,840 to end at 1920,1040.
TEST_F(CenterWindowTest, CentresOverAVisibleOwnerOrTheGivenWindowElseInTheWorkArea) {
    struct Case {
        const char* what;
        RECT owner;
        bool ownerVisible;
        bool ownerMinimized;
        bool passOwner;  // given explicitly rather than found as the owner
        std::array<LONG, 4> expected;
    };
    // The window is 300 by 200.
    const Case cases[] = {
        {"over the owner", {100, 100, 700, 500}, true, false, false, {250, 200, 550, 400}},
        {"over the given window", {100, 100, 700, 500}, true, false, true, {250, 200, 550, 400}},
        {"odd halves round towards the top left",
         {100, 100, 401, 301},
         true,
         false,
         false,
         {100, 100, 400, 300}},
        {"a hidden owner: the work area", {100, 100, 700, 500}, false, false, false, {810, 420, 1110, 620}},
        {"a minimised owner: the work area", {100, 100, 700, 500}, true, true, false, {810, 420, 1110, 620}},
        {"kept within the work area", {1800, 950, 2000, 1100}, true, false, false, {1620, 840, 1920, 1040}},
        {"kept within the work area at the top left",
         {-400, -300, 0, 0},
         true,
         false,
         false,
         {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        const HWND owner = m_class.Create(c.owner.left, c.owner.top, c.owner.right - c.owner.left,
                                          c.owner.bottom - c.owner.top);
        ShowWindow(owner, c.ownerVisible ? SW_SHOW : SW_HIDE);
        if (c.ownerMinimized) {
            // Minimising comes after showing, so this case differs from the hidden one: the owner
            // is visible yet still not used for centring.
            ShowWindow(owner, SW_MINIMIZE);
        }
        // Without WS_CHILD in the style, the parent argument of CreateWindowExW sets the owner. It
        // is null when the case passes the window to CenterWindow instead.
        const ATL::CWindow window(CreateWindowExW(0, RecordingWindowClass::ClassName, L"", 0, 5, 5, 300, 200,
                                                  c.passOwner ? nullptr : owner, nullptr, nullptr, nullptr));
        EXPECT_TRUE(window.CenterWindow(c.passOwner ? owner : nullptr)) << c.what;
        EXPECT_EQ(RectOf(window), c.expected) << c.what;
    }
}

TEST_F(CenterWindowTest, AWindowWithoutOwnerGoesToTheMiddleOfTheWorkAreaAndNoWindowNowhere) {
    // The window is wider than the work area: centring gives left -40, which is moved to 0, and
    // the right edge stays beyond 1920. The top is (1040 - 100) / 2 = 470.
    const ATL::CWindow window(m_class.Create(0, 0, 2000, 100));
    EXPECT_TRUE(window.CenterWindow());
    EXPECT_EQ(RectOf(window), (std::array<LONG, 4>{0, 470, 2000, 570}));
    EXPECT_FALSE(ATL::CWindow().CenterWindow());
}

}  // namespace
