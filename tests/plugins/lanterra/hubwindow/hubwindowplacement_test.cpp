// The hub window's sizes and placement: the minimum tracking sizes, the placement saved
// under "HubWindow" and restored at creation, relayed command lines, the layout switch
// and the growth for sign-in screens.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hubscreen/updatesizecmd.h"
#include "hubwindow/commandlinewindowstate.h"
#include "hubwindow/trackingsizes.h"
#include "hubwindowtest.h"
#include "quelvoutils/sim.h"
#include "win32/activation.h"

namespace hubwindowtest {
namespace {

using pluginutils::IZizurWindowInfo;

// These metrics add 8 pixels to each expected width (4 + 4) and 31 to each expected height (4 + 4
// + 23). They are added after the DPI scaling and are not scaled themselves.
const FrameMetrics kMetrics{4, 4, 23};

// Classic mode takes the layout's own width, 310 + 8 = 318. One-window mode takes the main area
// plus 480, 300 + 480 + 8 = 788. The height comes from the taller of layout and main area in both
// modes, so 580 against 450 gives 580 + 31 = 611.
TEST(MinTrackSizes, FollowTheLayoutTheAreasTheModeAndTheDpi) {
    struct Case {
        const char* name;
        HubLayoutSizes sizes;
        int dpi;
        int width;
        int height;
    };
    // The pair with 560 and 561 marks the edge of the side area's share: 560 + 200 + 480 + 8 =
    // 1248, but 561 + 480 + 8 = 1049 without the 200. At 144 dpi only the content grows, 780 * 1.5
    // + 8 = 1178. A DPI of 0 must give the same result as 96.
    const Case cases[] = {
        {"classic", {{310, 450}, {300, 580}, {0, 0}, false}, 96, 318, 611},
        {"classic ignores the areas' width", {{310, 450}, {900, 300}, {200, 0}, false}, 96, 318, 481},
        {"one window, main 300", {{600, 450}, {300, 580}, {0, 0}, true}, 96, 788, 611},
        {"one window, main 560 and side 200", {{600, 450}, {560, 580}, {200, 0}, true}, 96, 1248, 611},
        {"one window, main 561 ignores the side", {{600, 450}, {561, 580}, {200, 0}, true}, 96, 1049, 611},
        {"one window at 144 dpi", {{600, 450}, {300, 580}, {0, 0}, true}, 144, 1178, 901},
        {"no dpi counts as 96", {{310, 450}, {300, 580}, {0, 0}, false}, 0, 318, 611},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MinTrackWidth(c.sizes, c.dpi, kMetrics), c.width) << c.name;
        EXPECT_EQ(MinTrackHeight(c.sizes, c.dpi, kMetrics), c.height) << c.name;
    }
    // The sign-in minimum is 380 by 635 plus the frame. At 144 dpi the height is 635 * 1.5 =
    // 952.5, which has to round up to 953 before the 31 is added to reach 984; truncating would
    // give 983.
    EXPECT_EQ(SignInMinTrackWidth(96, kMetrics), 388);
    EXPECT_EQ(SignInMinTrackHeight(96, kMetrics), 666);
    EXPECT_EQ(SignInMinTrackWidth(144, kMetrics), 578);
    EXPECT_EQ(SignInMinTrackHeight(144, kMetrics), 984);
}

// The state and the request for the window are decided separately. An empty line sets RESTORED
// without requesting the window, while "/minimal" requests it without setting a state.
TEST(RelayedCommandLine, SwitchesSetTheStateAndTasksAndUrisDecideTheWindow) {
    struct Case {
        const char* commandLine;
        // Empty when the command line names no state, which is different from RESTORED.
        std::optional<IZizurWindowInfo::WindowState> state;
        bool classicRequestsWindow;
        bool oneWindowRequestsWindow;
    };
    // Letter case is ignored for the switches and for "-uri", but not for task names: "--task
    // available" leaves the window alone and "--task Available" requests it. "/minimal" shows that
    // a switch has to match as a whole and not by its beginning. A URI requests the window in
    // one-window mode only.
    const Case cases[] = {
        {"", IZizurWindowInfo::RESTORED, false, false},
        {"/min /closed", IZizurWindowInfo::CLOSED, true, true},
        {"/restored /min", IZizurWindowInfo::MINIMIZED, true, true},
        {"/RESTORED", IZizurWindowInfo::RESTORED, true, true},
        {"/minimal", std::nullopt, true, true},
        {"--task available", std::nullopt, false, false},
        {"--task away", std::nullopt, false, false},
        {"--task donotdisturb", std::nullopt, false, false},
        {"--task Available", std::nullopt, true, true},
        {"--task sigout", std::nullopt, true, true},
        {"-URI sip:someone@example.com", std::nullopt, false, true},
        {"-uri tel:123", std::nullopt, false, true},
        {"--autologin", std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandLineWindowState(c.commandLine), c.state) << c.commandLine;
        EXPECT_EQ(CommandLineRequestsWindow(c.commandLine, false), c.classicRequestsWindow) << c.commandLine;
        EXPECT_EQ(CommandLineRequestsWindow(c.commandLine, true), c.oneWindowRequestsWindow) << c.commandLine;
    }
}

// Cases that need a saved placement must preload it before the window is created or the hub view
// is shown, because that is when it is read.
class PlacementTest : public HubWindowTest {
protected:
    RECT WindowRect() const {
        RECT rect;
        GetWindowRect(Window(), &rect);
        return rect;
    }
    // RECT has no equality operator, so the sides go into a vector that EXPECT_EQ can compare and
    // print.
    static std::vector<LONG> Sides(const RECT& rect) {
        return {rect.left, rect.top, rect.right, rect.bottom};
    }
    // Must run before Create(). The tests that leave it out get the saved rectangle without the
    // saved state.
    void StartWithTheOperatingSystem() {
        m_framework.config()->set(L"Start_Client_On_Start_OS", L"TRUE");
        m_framework.config()->set(L"HonourLastWindowState", L"true");
    }

    // 500 wide and 800 high, different from the default 380 by 635, so a test can tell from the
    // size which of the two was applied.
    const RECT kSaved{200, 100, 700, 900};
};

// With nothing saved the window gets 380 by 635, from 770 to 1150 and from 202 to 837, centred on
// x = 960.
TEST_F(PlacementTest, AFirstRunCentresTheWindowAndCountsItsInformationAsRestored) {
    Create();
    EXPECT_EQ(Sides(WindowRect()), (std::vector<LONG>{770, 202, 1150, 837}));
    // Creation alone writes nothing; the first save comes with the close below.
    EXPECT_FALSE(Saved());
    EXPECT_FALSE(IsWindowVisible(Window()));
    // The window's own answer follows the recorded state, which counts as RESTORED here, and not
    // whether Windows shows the window. That is why it differs from the line before.
    EXPECT_TRUE(m_window->isHubWindowVisible());

    ShowWindow(Window(), SW_SHOW);
    Send(WM_SYSCOMMAND, SC_CLOSE);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Sides(Saved()->rect), (std::vector<LONG>{770, 202, 1150, 837}));
    EXPECT_EQ(Saved()->state, IZizurWindowInfo::CLOSED);
    EXPECT_TRUE(Logged(
        L"Saving Hub's window state from [RESTORED (NORMAL 1)] to [CLOSED (0)] (Zizur State Utility)"));
}

// The three flags are what Windows reports about the window after creation, and they are
// independent: a minimised window still counts as visible.
struct SavedStateCase {
    IZizurWindowInfo::WindowState state;
    bool visible;
    bool minimised;
    bool maximised;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const SavedStateCase& test, std::ostream* out) { *out << "state " << test.state; }

class SavedStateTest : public PlacementTest, public ::testing::WithParamInterface<SavedStateCase> {};

// Besides the window itself, the stored state is checked, since restoring must not replace it with
// another one on the way.
TEST_P(SavedStateTest, WithTheOperatingSystemTheSavedStateIsRestored) {
    const SavedStateCase& c = GetParam();
    StartWithTheOperatingSystem();
    pluginutils::sim::preloadWindowInfo(L"HubWindow", kSaved, c.state);
    Create();
    // The Windows calls return a BOOL, which may be any non-zero value, so it is turned into a
    // bool before the comparison.
    EXPECT_EQ(IsWindowVisible(Window()) != FALSE, c.visible);
    EXPECT_EQ(IsIconic(Window()) != FALSE, c.minimised);
    EXPECT_EQ(IsZoomed(Window()) != FALSE, c.maximised);
    EXPECT_EQ(Saved()->state, c.state);
    // A command line no longer sets the state once the last one was honoured.
    quelvoutils::sim::relayCommandLine("/min /closed");
    // The tests pump messages after each relayed line so that its handling is over before the
    // check. Without this the unchanged state would prove little.
    win32::sim::pump();
    EXPECT_EQ(Saved()->state, c.state);
}

INSTANTIATE_TEST_SUITE_P(States, SavedStateTest,
                         ::testing::Values(SavedStateCase{IZizurWindowInfo::MINIMIZED, true, true, false},
                                           SavedStateCase{IZizurWindowInfo::CLOSED, false, false, false},
                                           SavedStateCase{IZizurWindowInfo::MAXIMIZED, true, false, true},
                                           SavedStateCase{IZizurWindowInfo::RESTORED, true, false, false}));

// The window is first sized for the sign-in view and then moved to the saved rectangle. The final
// rectangle hides the first step, so only the journal can show that it took place.
TEST_F(PlacementTest, ARestoredSavedStateInTheSignInViewTakesTheSignInSize) {
    StartWithTheOperatingSystem();
    pluginutils::sim::preloadWindowInfo(L"HubWindow", kSaved, IZizurWindowInfo::RESTORED);
    Create();
    EXPECT_EQ(Sides(WindowRect()), Sides(kSaved));  // the saved rectangle, applied last
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_EQ(GetForegroundWindow(), Window());
    EXPECT_NE(
        std::find(
            win32::sim::journalTexts().begin(), win32::sim::journalTexts().end(),
            "SetWindowPos(0x10010, null, 0, 0, 380, 635, SWP_NOMOVE|SWP_NOZORDER|SWP_NOACTIVATE) -> TRUE"),
        win32::sim::journalTexts().end());
}

// Without starting with the operating system the window starts at the saved rectangle,
// whatever the saved state; the state recorded as minimised is then recorded restored by
// the size change to that rectangle.
TEST_F(PlacementTest, OtherwiseOnlyTheSavedRectangleIsApplied) {
    pluginutils::sim::preloadWindowInfo(L"HubWindow", kSaved, IZizurWindowInfo::MAXIMIZED);
    Create();
    EXPECT_EQ(Sides(WindowRect()), Sides(kSaved));
    EXPECT_FALSE(IsZoomed(Window()));
    EXPECT_FALSE(IsWindowVisible(Window()));
    EXPECT_TRUE(Logged(L"Saving Hub's window state to (Zizur State Utility): MINIMIZED (2)"));
    EXPECT_EQ(Saved()->state, IZizurWindowInfo::RESTORED);
    EXPECT_EQ(Sides(Saved()->rect), Sides(kSaved));
}

// A minimised window's rectangle is not a useful placement, so two separate guards have to keep
// the one saved before: one at the end of a move and one at closing.
TEST_F(PlacementTest, AMinimisedWindowNeverOverwritesTheSavedRectangle) {
    Create();
    ShowWindow(Window(), SW_SHOW);
    SetWindowPos(Window(), nullptr, 100, 120, 400, 700, SWP_NOZORDER);
    Send(WM_EXITSIZEMOVE);
    // The saved rectangle holds edges, not sizes: 100 + 400 = 500 and 120 + 700 = 820.
    EXPECT_EQ(Sides(Saved()->rect), (std::vector<LONG>{100, 120, 500, 820}));
    EXPECT_EQ(HostCalls("IPluginRuntime.NotifyHubWindow").back(), "IPluginRuntime.NotifyHubWindow(4)");

    ShowWindow(Window(), SW_MINIMIZE);
    Send(WM_EXITSIZEMOVE);
    EXPECT_TRUE(Logged(L"ignore save window rect, because winstate is : 2"));
    // This makes the recorded state disagree with the real one. The guard at closing therefore has
    // to ask the window itself; relying on the recorded state would let the minimised rectangle
    // through.
    Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 700));  // recorded RESTORED while still minimised
    Send(WM_CLOSE);
    EXPECT_TRUE(Logged(L"WIndow is Minimized or invisible no need to save window infomation"));
    EXPECT_EQ(Sides(Saved()->rect), (std::vector<LONG>{100, 120, 500, 820}));
    EXPECT_EQ(Saved()->state, IZizurWindowInfo::MINIMIZED);
}

// The steps build on each other, each starting from the state and visibility the previous one
// left. They take rows of the command line table through the real window.
TEST_F(PlacementTest, ARelayedCommandLineSetsTheStateAndBringsTheWindowBack) {
    Create();
    ShowWindow(Window(), SW_SHOW);
    win32::sim::pump();
    quelvoutils::sim::relayCommandLine("/min /closed");
    win32::sim::pump();
    EXPECT_EQ(Saved()->state, IZizurWindowInfo::CLOSED);
    // The table says that this line requests the window, yet the CLOSED state it sets leaves the
    // window hidden.
    EXPECT_FALSE(IsWindowVisible(Window()));
    // Later relayed lines are still handled although the callback reads as disabled, as the steps
    // below show.
    EXPECT_FALSE(quelvoutils::sim::isCommandLineCallbackEnabled());

    quelvoutils::sim::relayCommandLine("--task available");
    win32::sim::pump();
    EXPECT_EQ(Saved()->state, IZizurWindowInfo::CLOSED);
    EXPECT_FALSE(IsWindowVisible(Window()));

    // An empty line changes the record from CLOSED to RESTORED but does not request the window, so
    // state and visibility differ from here on.
    quelvoutils::sim::relayCommandLine("");
    win32::sim::pump();
    EXPECT_EQ(Saved()->state, IZizurWindowInfo::RESTORED);
    EXPECT_FALSE(IsWindowVisible(Window()));

    // A task outside the three presence names requests the window, and this is what finally shows
    // it.
    quelvoutils::sim::relayCommandLine("--task sigout");
    win32::sim::pump();
    EXPECT_TRUE(IsWindowVisible(Window()));
}

// The expected numbers are those of the pure functions above, so this checks that WM_GETMINMAXINFO
// is answered with the right function for the current view: sign-in 388 by 666, hub 318 by 611.
TEST_F(PlacementTest, TheMinimumTrackingSizeFollowsTheLayoutAndTheDpi) {
    Create();
    EXPECT_EQ(win32::sim::sendGetMinMaxInfo(Window()).record.ptMinTrackSize.x, 388);
    EXPECT_EQ(win32::sim::sendGetMinMaxInfo(Window()).record.ptMinTrackSize.y, 666);
    m_window->ShowHubView();
    EXPECT_EQ(win32::sim::sendGetMinMaxInfo(Window()).record.ptMinTrackSize.x, 318);
    EXPECT_EQ(win32::sim::sendGetMinMaxInfo(Window()).record.ptMinTrackSize.y, 611);
    m_window->SwitchToLoginView();
    // The DPI is set on the inner m_hVexaWnd, not on the window that receives the message.
    OQ::sim::setDpi(m_window->m_hVexaWnd, 144);
    EXPECT_EQ(win32::sim::sendGetMinMaxInfo(Window()).record.ptMinTrackSize.x, 578);
}

// The one-window mode that the plug-in object sets is the window's layout: its minimum
// and default size. The sizes that "UpdateSizeCmd" stores raise the minimum, and the
// command grows the window to it.
TEST_F(PlacementTest, InOneWindowModeTheAreasRaiseTheMinimumAndTheSizeCommandGrowsTheWindow) {
    Create();
    m_window->SetOneWindowMode(true);
    ShowWindow(Window(), SW_SHOW);
    m_window->ShowHubView();
    EXPECT_EQ(WindowRect().right - WindowRect().left, 1100);
    EXPECT_EQ(win32::sim::sendGetMinMaxInfo(Window()).record.ptMinTrackSize.x, 788);  // 300 + 480, the frame
    UpdateSizeCmd command(*m_window);
    auto context = std::make_shared<QuelvoSelectionContextStruct>();
    context->SetProperty(L"area_type", L"0");
    context->SetProperty(L"logical_width", L"900");
    context->SetProperty(L"logical_height", L"800");
    command.execute(context);
    // With area type 0 the 900 takes the place of the main width: 900 + 480 + 8 = 1388, and 800 +
    // 31 = 831 for the height. The window was 1100 wide, below the new minimum, so the command has
    // to widen it.
    EXPECT_EQ(win32::sim::sendGetMinMaxInfo(Window()).record.ptMinTrackSize.x, 1388);
    EXPECT_EQ(win32::sim::sendGetMinMaxInfo(Window()).record.ptMinTrackSize.y, 831);
    EXPECT_EQ(WindowRect().right - WindowRect().left, 1388);
    EXPECT_EQ(WindowRect().bottom - WindowRect().top, 831);
}

// A pending switch of the window mode is consumed: the default size, and "false".
TEST_F(PlacementTest, TheHubLayoutConsumesAPendingWindowModeSwitch) {
    Create();
    ShowWindow(Window(), SW_SHOW);
    m_framework.config()->set(L"UXModelSwitch", L"true");
    pluginutils::sim::preloadWindowInfo(L"HubWindow", kSaved, IZizurWindowInfo::RESTORED);
    m_window->ShowHubView();
    EXPECT_EQ(m_framework.config()->values().at(L"UXModelSwitch"), L"false");
    const RECT rect = WindowRect();
    EXPECT_EQ(rect.right - rect.left, 380);
    EXPECT_EQ(rect.bottom - rect.top, 635);
    // The hub layout allows maximising and the sign-in view does not, so the style bit has to
    // change with each switch.
    EXPECT_NE(GetWindowLongPtrW(Window(), GWL_STYLE) & WS_MAXIMIZEBOX, 0);

    // Without a pending switch the saved placement is restored.
    m_window->SwitchToLoginView();
    EXPECT_EQ(GetWindowLongPtrW(Window(), GWL_STYLE) & WS_MAXIMIZEBOX, 0);
    // Preloaded again so that a save made during the steps above cannot decide the result.
    pluginutils::sim::preloadWindowInfo(L"HubWindow", kSaved, IZizurWindowInfo::RESTORED);
    m_window->ShowHubView();
    EXPECT_EQ(WindowRect().right - WindowRect().left, 500);
    EXPECT_EQ(WindowRect().bottom - WindowRect().top, 800);
}

// Scaling to 144 dpi would give 450 by 1050. The expected edges are 1110 - 810 = 300 and 870 - 170
// = 700, centred on x = 960 like the first run.
TEST_F(PlacementTest, TheRestoreSizeIsThreeHundredBySevenHundredPixelsAtAnyDpi) {
    Create();
    OQ::sim::setDpi(m_window->m_hVexaWnd, 144);
    m_window->RestoreHubWindowSize();
    EXPECT_EQ(Sides(WindowRect()), (std::vector<LONG>{810, 170, 1110, 870}));
}

// The window grows for a sign-in screen and shrinks back; meanwhile the saved size is
// the size from before.
TEST_F(PlacementTest, ASignInScreenGrowsTheWindowAndTheSavedSizeStaysTheOneFromBefore) {
    Create();
    ShowWindow(Window(), SW_SHOW);
    const RECT before = WindowRect();
    // Zero and negative differences must not resize the window; a screen that needs less room
    // never shrinks it.
    m_window->OnViewSizeChanged(0, 0);
    m_window->OnViewSizeChanged(-50, -10);
    EXPECT_EQ(Sides(WindowRect()), Sides(before));

    // Each direction counts on its own: the -50 leaves the width at 380 while the height grows to
    // 635 + 200 = 835.
    m_window->OnViewSizeChanged(-50, 200);
    EXPECT_EQ(WindowRect().right - WindowRect().left, 380);
    EXPECT_EQ(WindowRect().bottom - WindowRect().top, 835);
    EXPECT_EQ(WindowRect().left, before.left);  // only the size changes
    // The end of a move normally saves the current rectangle. During a growth the height from
    // before, 635, has to be saved, or the next start would open at the temporary size.
    Send(WM_EXITSIZEMOVE);
    EXPECT_EQ(Saved()->rect.bottom - Saved()->rect.top, 635);

    m_window->OnViewSizeRestored();
    EXPECT_EQ(Sides(WindowRect()), Sides(before));
    m_window->OnViewSizeRestored();  // without a growth nothing happens
    EXPECT_EQ(Sides(WindowRect()), Sides(before));
}

// A move during the growth makes the old position out of date, so only the size goes back.
TEST_F(PlacementTest, AWindowMovedWhileGrownShrinksWhereItIsNow) {
    Create();
    ShowWindow(Window(), SW_SHOW);
    m_window->OnViewSizeChanged(300, 0);
    // The message reports the move with the grown width, 380 + 300 = 680; the call after it then
    // puts the window there.
    win32::sim::sendWindowPosChanged(Window(),
                                     WINDOWPOS{Window(), nullptr, 1500, 300, 680, 635, SWP_NOZORDER});
    SetWindowPos(Window(), nullptr, 1500, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_window->OnViewSizeRestored();
    EXPECT_TRUE(Logged(L"Window has moved while in SSO, so not restoring the position"));
    // The new corner stays and the old size returns: 1500 + 380 = 1880 and 300 + 635 = 935.
    EXPECT_EQ(Sides(WindowRect()), (std::vector<LONG>{1500, 300, 1880, 935}));
}

}  // namespace
}  // namespace hubwindowtest
