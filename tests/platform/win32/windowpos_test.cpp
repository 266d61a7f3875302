/*
 * Checks SetWindowPos and MoveWindow: where the window ends up, which messages it gets, whether it
 * becomes visible or active, and what the journal records. The table-driven test prepares a window
 * with ShowWindow commands, clears the log and makes one SetWindowPos call with the flags of the
 * case. The other tests follow a minimised window back to its place, convert child coordinates,
 * and let the window itself correct a change through WM_WINDOWPOSCHANGING before it is carried
 * out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "win32/activation.h"
#include "win32/sim.h"
#include "windowtest.h"

namespace {

// A framed window (frame 4, caption 23) at (100, 100), 500 x 400.
constexpr DWORD kFramed = WS_OVERLAPPEDWINDOW;
constexpr RECT kPlace{100, 100, 600, 500};

// A case holds the arguments of one SetWindowPos call and everything that must be true afterwards.
struct PositionCase {
    const char* name;
    std::vector<int> before;  // ShowWindow commands run first, before the log starts
    // The test subtracts the left and top again to get cx and cy. In Move this gives -200 and
    // -150, which do no harm because SWP_NOSIZE is set.
    RECT target;              // x, y, x + cx, y + cy as given to SetWindowPos
    UINT flags;
    RECT rect;  // GetWindowRect afterwards
    std::vector<std::string> messages;
    bool visible;
    bool active;
};

void PrintTo(const PositionCase& test, std::ostream* out) { *out << test.name; }

// The logged flags are the caller's in hexadecimal: 0x15 is NOSIZE 1, NOZORDER 4 and NOACTIVATE
// 0x10. Client sizes lose 8 across and 31 down, so 380 x 635 gives 372 x 604. A negative size
// becomes 0. SWP_SHOWWINDOW on a window not shown before also brings WM_MOVE and WM_SIZE, despite
// NOMOVE and NOSIZE. A maximised window takes the new size but still reports kind 2, and a
// minimised one stays in its off-screen box.
const PositionCase kPositionCases[] = {
    {"Move",
     {SW_SHOWNA},
     {200, 150, 0, 0},
     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE,
     {200, 150, 700, 550},
     {"WM_WINDOWPOSCHANGED 200,150 500x400 flags 0x15", "WM_MOVE 204,177"},
     true,
     false},
    {"Size",
     {SW_SHOWNA},
     {0, 0, 380, 635},
     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE,
     {100, 100, 480, 735},
     {"WM_WINDOWPOSCHANGED 100,100 380x635 flags 0x16", "WM_SIZE 0 372,604"},
     true,
     false},
    {"MoveAndSize",
     {SW_SHOWNA},
     {0, 0, 300, 200},
     SWP_NOZORDER | SWP_NOACTIVATE,
     {0, 0, 300, 200},
     {"WM_WINDOWPOSCHANGED 0,0 300x200 flags 0x14", "WM_MOVE 4,27", "WM_SIZE 0 292,169"},
     true,
     false},
    {"NegativeSizeIsEmpty",
     {SW_SHOWNA},
     {0, 0, -10, -10},
     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE,
     {100, 100, 100, 100},
     {"WM_WINDOWPOSCHANGED 100,100 0x0 flags 0x16", "WM_SIZE 0 0,0"},
     true,
     false},
    {"NothingChanges",
     {SW_SHOWNA},
     {0, 0, 0, 0},
     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE,
     kPlace,
     {"WM_WINDOWPOSCHANGED 100,100 500x400 flags 0x17"},
     true,
     false},
    {"ActivatesWithoutNoActivate",
     {SW_SHOWNA},
     {0, 0, 0, 0},
     SWP_NOMOVE | SWP_NOSIZE,
     kPlace,
     {"WM_WINDOWPOSCHANGED 100,100 500x400 flags 0x3", "WM_ACTIVATE 1 other null"},
     true,
     true},
    {"HiddenWindowIsNotActivated",
     {},
     {0, 0, 0, 0},
     SWP_NOMOVE | SWP_NOSIZE,
     kPlace,
     {"WM_WINDOWPOSCHANGED 100,100 500x400 flags 0x3"},
     false,
     false},
    {"HideWithoutShowWindowMessage",
     {SW_SHOW},
     {0, 0, 0, 0},
     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW,
     kPlace,
     {"WM_WINDOWPOSCHANGED 100,100 500x400 flags 0x87", "WM_ACTIVATE 0 other null"},
     false,
     false},
    {"FirstShowWithoutShowWindowMessage",
     {},
     {0, 0, 0, 0},
     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW,
     kPlace,
     {"WM_WINDOWPOSCHANGED 100,100 500x400 flags 0x57", "WM_MOVE 104,127", "WM_SIZE 0 492,369"},
     true,
     false},
    {"MaximisedStaysMaximised",
     {SW_SHOWMAXIMIZED},
     {0, 0, 800, 600},
     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE,
     {-4, -4, 796, 596},
     {"WM_WINDOWPOSCHANGED -4,-4 800x600 flags 0x16", "WM_SIZE 2 792,569"},
     true,
     true},
    {"MinimisedStaysOffScreen",
     {SW_SHOWNORMAL, SW_MINIMIZE},
     {10, 10, 310, 210},
     SWP_NOZORDER | SWP_NOACTIVATE,
     {-32000, -32000, -31840, -31972},
     {"WM_WINDOWPOSCHANGED -32000,-32000 160x28 flags 0x14"},
     true,
     false},
};

class SetWindowPosTest : public WindowTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(SetWindowPosTest, PlacesTheWindowAndSendsWhatTheChangeCallsFor) {
    const PositionCase& test = GetParam();
    const HWND window = Create(kFramed, kPlace);
    for (const int command : test.before) {
        ShowWindow(window, command);
    }
    // Drops the messages of the creation and the preparing commands, so only those of the call
    // below are compared.
    ClearLog();

    EXPECT_EQ(
        SetWindowPos(window, nullptr, test.target.left, test.target.top, test.target.right - test.target.left,
                     test.target.bottom - test.target.top, test.flags),
        TRUE);

    // WM_SHOWWINDOW is in the filter although no case expects it. That is how the hide and
    // first-show cases prove that SetWindowPos does not send it.
    EXPECT_EQ(Logged({WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE, WM_SHOWWINDOW, WM_ACTIVATE}), test.messages);
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(Rect(rect), Rect(test.rect));
    EXPECT_EQ(IsWindowVisible(window) != FALSE, test.visible);
    EXPECT_EQ(GetActiveWindow() == window, test.active);
}

INSTANTIATE_TEST_SUITE_P(Flags, SetWindowPosTest, ::testing::ValuesIn(kPositionCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class WindowPlaceTest : public WindowTest {};

TEST_F(WindowPlaceTest, AMinimisedWindowIsRestoredWhereSetWindowPosPutItMeanwhile) {
    const HWND window = Create(kFramed, kPlace);
    ShowWindow(window, SW_MINIMIZE);
    // The minimised window does not move on the screen; the call changes the place it will return
    // to. Restoring it then gives 10 + 300 and 10 + 200 as the far corner, not the place it was
    // created with.
    SetWindowPos(window, nullptr, 10, 10, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, SW_RESTORE);
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(Rect(rect), Rect({10, 10, 310, 210}));
}

TEST_F(WindowPlaceTest, ClientCoordinatesOfAChildCountFromItsParentsClientArea) {
    const HWND parent = Create(kFramed, kPlace);
    // The child has a border of 1 pixel on each side, so its 100 x 50 window leaves a client area
    // of 98 x 48.
    const HWND child = Create(WS_CHILD | WS_BORDER, {10, 20, 110, 70}, parent);
    POINT point{0, 0};
    ASSERT_TRUE(ClientToScreen(child, &point));
    EXPECT_EQ(point.x, 100 + 4 + 10 + 1);   // parent, its frame, the child's place, its border
    EXPECT_EQ(point.y, 100 + 27 + 20 + 1);  // the parent's frame and caption
    // Converting the result back must give the starting point, which shows that both directions
    // use the same origin.
    ASSERT_TRUE(ScreenToClient(child, &point));
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 0);
    RECT rect;
    GetClientRect(child, &rect);
    EXPECT_EQ(Rect(rect), Rect({0, 0, 98, 48}));
    GetWindowRect(child, &rect);
    EXPECT_EQ(Rect(rect), Rect({10, 20, 110, 70}));  // kept in the parent's client coordinates
}

TEST_F(WindowPlaceTest, NegativeCoordinatesAreRecordedInDecimal) {
    const HWND window = Create(kFramed, kPlace);
    // The creation of the window is cleared away, so the call below is the only entry. The
    // coordinates must appear with a minus sign and not as large unsigned numbers.
    win32::sim::clearJournal();
    MoveWindow(window, -1200, -35, 400, 300, FALSE);
    EXPECT_EQ(win32::sim::journalTexts(),
              (std::vector<std::string>{"MoveWindow(" + Handle(window) +
                                        ", -1200, -35, 400, 300, FALSE) -> TRUE"}));
}

TEST_F(WindowPlaceTest, SetWindowPosIsRecordedWithItsFlags) {
    const HWND window = Create(kFramed, kPlace);
    win32::sim::clearJournal();
    // HWND_TOPMOST is recorded as it was passed, even though SWP_NOZORDER tells the call to ignore
    // it.
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 380, 635, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    MoveWindow(window, 1, 2, 3, 4, TRUE);
    EXPECT_EQ(win32::sim::journalTexts(),
              (std::vector<std::string>{
                  "SetWindowPos(" + Handle(window) +
                      ", HWND_TOPMOST, 0, 0, 380, 635, SWP_NOMOVE|SWP_NOZORDER|SWP_NOACTIVATE) -> TRUE",
                  "MoveWindow(" + Handle(window) + ", 1, 2, 3, 4, TRUE) -> TRUE",
              }));
    EXPECT_EQ(SetWindowPos(nullptr, nullptr, 0, 0, 0, 0, 0), FALSE);
}

// The window hears of each change before it is made and may correct it: what it writes
// into the record is what happens, and it is told the change as the caller asked it.
TEST_F(WindowPlaceTest, TheWindowsCorrectionOfAChangeTakesEffect) {
    const HWND window = Create(kFramed, kPlace);
    ShowWindow(window, SW_SHOWNA);
    std::vector<WINDOWPOS> asked;
    // For WM_WINDOWPOSCHANGING, lParam points to the record that is about to be applied, so
    // writing through it changes the outcome. Other messages get no answer here.
    m_respond = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_WINDOWPOSCHANGING) {
            return std::nullopt;
        }
        auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
        // The record is copied before it is edited; otherwise the checks below would see the
        // corrected values instead of those the caller asked for.
        asked.push_back(*position);
        position->x = std::max(position->x, 0);
        position->y = 0;
        position->cx = 120;
        position->cy = 80;
        // The caller passed SWP_NOSIZE, so the new cx and cy would be ignored unless this flag is
        // cleared.
        position->flags &= ~SWP_NOSIZE;
        return 0;
    };
    ClearLog();

    SetWindowPos(window, HWND_TOPMOST, -50, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The window is asked exactly once, so its correction does not lead to a second question.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].hwnd, window);
    EXPECT_EQ(asked[0].hwndInsertAfter, HWND_TOPMOST);
    EXPECT_EQ(asked[0].x, -50);
    EXPECT_EQ(asked[0].y, 300);
    EXPECT_EQ(asked[0].flags, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT rect;
    GetWindowRect(window, &rect);
    // The x of -50 is raised to 0, y is set to 0 and the size is 120 x 80. The flags reported
    // afterwards are 0x14, NOZORDER and NOACTIVATE, without the NOSIZE that was cleared.
    EXPECT_EQ(Rect(rect), Rect({0, 0, 120, 80}));
    EXPECT_EQ(Logged({WM_WINDOWPOSCHANGED}),
              (std::vector<std::string>{"WM_WINDOWPOSCHANGED 0,0 120x80 flags 0x14"}));
}

TEST_F(WindowPlaceTest, MoveWindowAsksTooAndNoSendChangingDoesNot) {
    const HWND window = Create(kFramed, kPlace);
    int asked = 0;
    m_respond = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Counts the questions without answering them, so the changes go through as the caller
        // asked.
        asked += message == WM_WINDOWPOSCHANGING ? 1 : 0;
        return std::nullopt;
    };
    MoveWindow(window, 1, 2, 3, 4, FALSE);
    EXPECT_EQ(asked, 1);
    SetWindowPos(window, nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOSENDCHANGING);
    // The count stays at 1 because SWP_NOSENDCHANGING skips the question, but the move itself
    // still happens.
    EXPECT_EQ(asked, 1);
    RECT rect;
    GetWindowRect(window, &rect);
    // The size of 3 x 4 comes from MoveWindow and is kept by SWP_NOSIZE, so the window at 5, 6
    // ends at 8, 10.
    EXPECT_EQ(Rect(rect), Rect({5, 6, 8, 10}));
}

}  // namespace
