/*
 * Checks what ShowWindow does to a window: its result, the visible, minimised and maximised
 * states, the messages sent and their order, and the rectangles the window takes up. The
 * table-driven test creates a hidden window, brings it to a starting state with earlier commands,
 * clears the log and then runs the one command under test. The remaining tests cover what the
 * table leaves out: the complete message sequence of a first show, positions, creation with
 * WS_VISIBLE, the loss of activation and child windows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/activation.h"
#include "win32/sim.h"
#include "windowtest.h"

namespace {

// A framed window: 4 pixels of frame on each side and a caption of 23 (the default
// metrics), so its client area is 492 x 369; maximised on the default monitor its client
// area fills the work area below the caption: 1920 x 1017.
constexpr DWORD kFramed = WS_OVERLAPPEDWINDOW;
// The place is 500 x 400. Taking off 4 on each side gives a width of 492, and 4 + 23 above and 4
// below gives a height of 369.
constexpr RECT kPlace{100, 100, 600, 500};

// A case lists the commands leading to the starting state, the command under test and the full
// outcome.
struct ShowCase {
    const char* name;
    std::vector<int> before;  // commands run first, before the log starts
    int command;
    // For the known commands this tells whether the window was visible before, not whether the
    // command worked: a minimised window counts as visible, so restoring it returns TRUE.
    BOOL returned;
    bool visible;
    bool iconic;
    bool zoomed;
    std::vector<std::string> messages;  // WM_SHOWWINDOW, WM_SIZE and WM_ACTIVATE, in order
};

const std::string kShown = "WM_SHOWWINDOW 1";
const std::string kHidden = "WM_SHOWWINDOW 0";
// The number after WM_SIZE is the kind of change, 0 for restored, 1 for minimised and 2 for
// maximised, followed by the client width and height.
const std::string kRestored = "WM_SIZE 0 492,369";
const std::string kMinimised = "WM_SIZE 1 0,0";
const std::string kMaximised = "WM_SIZE 2 1920,1017";
// The number is 1 when the window becomes active and 0 when it stops being so; "other null" means
// that no second window takes part in the change.
const std::string kActivated = "WM_ACTIVATE 1 other null";
const std::string kActivatedMinimised = "WM_ACTIVATE 1 minimised other null";
const std::string kDeactivated = "WM_ACTIVATE 0 other null";
const std::string kDeactivatedMinimised = "WM_ACTIVATE 0 minimised other null";

// Similar commands differ in activation: SW_SHOWMINIMIZED keeps a shown window active, while
// SW_MINIMIZE deactivates it. A window minimised from the maximised state returns to maximised
// with SW_RESTORE but to its normal place with SW_SHOWNORMAL. SW_SHOWNA leaves a minimised window
// minimised and sends none of the logged messages, and hiding one keeps it iconic. The unknown
// command 12 returns FALSE and changes nothing, although the window is visible.
const ShowCase kShowCases[] = {
    {"HiddenHide", {}, SW_HIDE, FALSE, false, false, false, {}},
    {"HiddenShowNormal", {}, SW_SHOWNORMAL, FALSE, true, false, false, {kShown, kRestored, kActivated}},
    {"HiddenShowMinimized",
     {},
     SW_SHOWMINIMIZED,
     FALSE,
     true,
     true,
     false,
     {kShown, kMinimised, kActivatedMinimised}},
    {"HiddenShowMaximized", {}, SW_SHOWMAXIMIZED, FALSE, true, false, true, {kShown, kMaximised, kActivated}},
    {"HiddenShowNoActivate", {}, SW_SHOWNOACTIVATE, FALSE, true, false, false, {kShown, kRestored}},
    {"HiddenShow", {}, SW_SHOW, FALSE, true, false, false, {kShown, kRestored, kActivated}},
    {"HiddenMinimize", {}, SW_MINIMIZE, FALSE, true, true, false, {kShown, kMinimised}},
    {"HiddenShowMinNoActive", {}, SW_SHOWMINNOACTIVE, FALSE, true, true, false, {kShown, kMinimised}},
    {"HiddenShowNA", {}, SW_SHOWNA, FALSE, true, false, false, {kShown, kRestored}},
    {"HiddenRestore", {}, SW_RESTORE, FALSE, true, false, false, {kShown, kRestored, kActivated}},
    {"ShownHide", {SW_SHOWNORMAL}, SW_HIDE, TRUE, false, false, false, {kHidden, kDeactivated}},
    {"ShownShow", {SW_SHOWNORMAL}, SW_SHOW, TRUE, true, false, false, {}},
    {"ShownRestore", {SW_SHOWNORMAL}, SW_RESTORE, TRUE, true, false, false, {}},
    {"ShownMinimize",
     {SW_SHOWNORMAL},
     SW_MINIMIZE,
     TRUE,
     true,
     true,
     false,
     {kMinimised, kDeactivatedMinimised}},
    {"ShownShowMinimized", {SW_SHOWNORMAL}, SW_SHOWMINIMIZED, TRUE, true, true, false, {kMinimised}},
    {"ShownMaximize", {SW_SHOWNORMAL}, SW_MAXIMIZE, TRUE, true, false, true, {kMaximised}},
    {"MaximizedRestore", {SW_SHOWMAXIMIZED}, SW_RESTORE, TRUE, true, false, false, {kRestored}},
    {"MaximizedShowNormal", {SW_SHOWMAXIMIZED}, SW_SHOWNORMAL, TRUE, true, false, false, {kRestored}},
    {"MaximizedMinimize",
     {SW_SHOWMAXIMIZED},
     SW_MINIMIZE,
     TRUE,
     true,
     true,
     false,
     {kMinimised, kDeactivatedMinimised}},
    {"MinimizedFromMaximizedRestoresMaximized",
     {SW_SHOWMAXIMIZED, SW_MINIMIZE},
     SW_RESTORE,
     TRUE,
     true,
     false,
     true,
     {kMaximised, kActivated}},
    {"MinimizedFromMaximizedShowNormal",
     {SW_SHOWMAXIMIZED, SW_MINIMIZE},
     SW_SHOWNORMAL,
     TRUE,
     true,
     false,
     false,
     {kRestored, kActivated}},
    {"MinimizedShowNA", {SW_SHOWNORMAL, SW_MINIMIZE}, SW_SHOWNA, TRUE, true, true, false, {}},
    {"MinimizedRestore",
     {SW_SHOWNORMAL, SW_MINIMIZE},
     SW_RESTORE,
     TRUE,
     true,
     false,
     false,
     {kRestored, kActivated}},
    {"MinimizedHide", {SW_SHOWNORMAL, SW_MINIMIZE}, SW_HIDE, TRUE, false, true, false, {kHidden}},
    {"UnknownCommand", {SW_SHOWNORMAL}, 12, FALSE, true, false, false, {}},
};

// Lets GoogleTest name a failing case by its text instead of dumping the struct.
void PrintTo(const ShowCase& test, std::ostream* out) { *out << test.name; }

class ShowWindowTest : public WindowTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowWindowTest, ChangesTheStateAndSendsWhatTheDesktopSends) {
    const ShowCase& test = GetParam();
    const HWND window = Create(kFramed, kPlace);
    // The results of these commands are not checked, since each starting state is itself the
    // subject of another case.
    for (const int command : test.before) {
        ShowWindow(window, command);
    }
    // Without this the messages from creation and from the preparing commands would be mixed with
    // those of the command under test.
    ClearLog();

    EXPECT_EQ(ShowWindow(window, test.command), test.returned);

    // The filter leaves out the position, move and focus messages, which the first-show test
    // checks in full.
    EXPECT_EQ(Logged({WM_SHOWWINDOW, WM_SIZE, WM_ACTIVATE}), test.messages);
    // The API returns a BOOL, so it is compared with FALSE first to get a plain bool for the
    // table.
    EXPECT_EQ(IsWindowVisible(window) != FALSE, test.visible);
    EXPECT_EQ(IsIconic(window) != FALSE, test.iconic);
    EXPECT_EQ(IsZoomed(window) != FALSE, test.zoomed);
}

INSTANTIATE_TEST_SUITE_P(Commands, ShowWindowTest, ::testing::ValuesIn(kShowCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class ShowWindowPlaceTest : public WindowTest {};

TEST_F(ShowWindowPlaceTest, AFirstShowSendsEveryMessageInTheDesktopsOrder) {
    const HWND window = Create(kFramed, kPlace);
    ClearLog();
    ShowWindow(window, SW_SHOWNORMAL);
    // The whole log is compared, unfiltered. WM_MOVE gives the client origin: 100 + 4 across and
    // 100 + 4 + 23 down. Activation and focus come last, after the window has its place and size.
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "WM_SHOWWINDOW 1",
                         "WM_WINDOWPOSCHANGED 100,100 500x400 flags 0x43",  // SWP_SHOWWINDOW, NOSIZE, NOMOVE
                         "WM_MOVE 104,127",
                         "WM_SIZE 0 492,369",
                         "WM_ACTIVATE 1 other null",
                         "WM_SETFOCUS from null",
                     }));
    EXPECT_EQ(GetActiveWindow(), window);
    EXPECT_EQ(GetForegroundWindow(), window);
    EXPECT_EQ(GetFocus(), window);
}

TEST_F(ShowWindowPlaceTest, MinimisedAndMaximisedWindowsLieWhereTheDesktopPutsThem) {
    const HWND window = Create(kFramed, kPlace);
    RECT rect;
    ShowWindow(window, SW_MINIMIZE);
    GetWindowRect(window, &rect);
    // A minimised window is parked far off the screen as a 160 x 28 box, and its client area is
    // empty.
    EXPECT_EQ(Rect(rect), Rect({-32000, -32000, -31840, -31972}));
    GetClientRect(window, &rect);
    EXPECT_EQ(Rect(rect), Rect({0, 0, 0, 0}));

    ShowWindow(window, SW_MAXIMIZE);
    GetWindowRect(window, &rect);
    // The window is 1928 x 1048. Less 8 for the frame it is 1920 wide, and less 4 + 23 + 4 it is
    // 1017 high, which is the client area expected below.
    EXPECT_EQ(Rect(rect), Rect({-4, -4, 1924, 1044}));  // the frame lies outside the work area
    GetClientRect(window, &rect);
    EXPECT_EQ(Rect(rect), Rect({0, 0, 1920, 1017}));

    // The window has been minimised and then maximised by now, so this shows that neither state
    // overwrote its normal place.
    ShowWindow(window, SW_RESTORE);
    GetWindowRect(window, &rect);
    EXPECT_EQ(Rect(rect), Rect(kPlace));
}

TEST_F(ShowWindowPlaceTest, AWindowCreatedVisibleIsShownAsTheFirstShowDoes) {
    // The responder must be set before Create, because the messages arrive while Create is still
    // running. It answers WM_CREATE with 0, which lets the creation go on, and gives no answer for
    // the others.
    m_respond = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return message == WM_CREATE ? std::optional<LRESULT>(0) : std::nullopt;
    };
    const HWND window = Create(kFramed | WS_VISIBLE, kPlace);
    // The log is not cleared after Create, since the messages expected here are sent during the
    // creation itself.
    EXPECT_EQ(Logged({WM_SHOWWINDOW, WM_SIZE, WM_ACTIVATE}),
              (std::vector<std::string>{kShown, kRestored, kActivated}));
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(ShowWindowPlaceTest, HidingTheActiveWindowLeavesNoWindowActive) {
    const HWND window = Create(kFramed, kPlace);
    ShowWindow(window, SW_SHOW);
    ShowWindow(window, SW_HIDE);
    // No other window exists to take over, so the active window, the foreground window and the
    // focus all become null.
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

// The parent is never shown, so a window becoming active here could only be the result of showing
// the child.
TEST_F(ShowWindowPlaceTest, ChildWindowsAreNeverActivated) {
    const HWND parent = Create(kFramed, kPlace, nullptr, 0, "parent");
    const HWND child = Create(WS_CHILD, {10, 10, 110, 60}, parent, 0, "child");
    ClearLog();
    ShowWindow(child, SW_SHOW);
    EXPECT_EQ(Logged({WM_ACTIVATE}), std::vector<std::string>{});
    EXPECT_EQ(GetActiveWindow(), nullptr);
}

}  // namespace
