// The hub window's message map, driven as the desktop, the user and other processes
// send its messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globalconstants.h"
#include "hubwindow/hittest.h"
#include "hubwindow/hubwindowmessages.h"
#include "hubwindow/sizingclamp.h"
#include "hubwindowtest.h"
#include "oq/vexamessages.h"
#include "pluginutils/windowutils.h"
#include "win32/cursor.h"
#include "win32/metrics.h"

namespace hubwindowtest {
namespace {

// A made-up process number for messages that are to look as if another process had sent them. The
// expected log text repeats it as 5100.
constexpr DWORD kOtherProcess = 5100;
// A reply to WM_MENUCHAR holds the action in its high word and the item's position in its low
// word. MNC_EXECUTE is 2, so the value is 0x20002: carry out the item at position 2.
constexpr LRESULT kExecuteSecondItem = (MNC_EXECUTE << 16) | 2;

// Starts each test with a window that is created, shown and settled. The pump runs the steps that
// the activation queued, and the journals are cleared after it, so those steps cannot turn up
// among the calls a test expects. Tests then send messages or use the caption's elements, and read
// the outcome from the journals, the window's real state and the saved state.
class MessageMapTest : public HubWindowTest {
protected:
    void SetUp() override {
        HubWindowTest::SetUp();
        ProvideSystemService();
        Create();
        ShowWindow(Window(), SW_SHOW);
        win32::sim::pump();
        ClearJournals();
    }

    RECT WindowRect() const {
        RECT rect;
        GetWindowRect(Window(), &rect);
        return rect;
    }

    HVEXAWND Element(int id) const { return vexaGetDlgItem(m_window->m_hVexaWnd, id); }

    // The simulated host records the request and does nothing more, so a test can ask for a
    // shutdown and still examine the window afterwards.
    bool ShutdownRequested() const { return !HostCalls("IPluginRuntime.ShutdownClient").empty(); }
};

// While the plug-in unloads, only the task-bar button's messages are handled.
TEST_F(MessageMapTest, WhileUnloadingOnlyTheTaskBarButtonsMessagesPass) {
    m_window->SetUnloading(true);
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        std::vector<std::string> calls;
    };
    // The first two rows are for the task-bar button: its creation message and a WM_COMMAND whose
    // high word, 0x1800, marks a thumbnail click and whose low word, 3, is the button. The third
    // row is a WM_COMMAND too, but it is ignored, so the window decides by the notification code
    // and not by the message alone.
    const Case cases[] = {
        {"TaskbarButtonCreated", TaskbarButtonCreatedMessage(), 0, {"TaskBarButton.OnTaskbarButtonCreated"}},
        {"thumbnail click", WM_COMMAND, MAKEWPARAM(3, 0x1800), {"TaskBarButton.OnThumbnailButtonClick(3)"}},
        {"close button", WM_COMMAND, 22328, {}},
        {"settings message", WM_HUB_SHOW_SETTINGS_MENU, MAKEWPARAM(10, 20), {}},
        {"hot key", WM_HOTKEY, 0xB001, {}},
        {"sign out", WM_HUB_SIGN_OUT, 0, {}},
    };
    for (const Case& c : cases) {
        m_calls->clear();
        Send(c.message, c.wParam);
        EXPECT_EQ(*m_calls, c.calls) << c.name;
    }
    // WM_CLOSE is swallowed while unloading. It neither asks the host for a shutdown, which is
    // already under way at that time, nor hides the window.
    Send(WM_CLOSE);
    EXPECT_FALSE(ShutdownRequested());
    EXPECT_TRUE(IsWindowVisible(Window()));

    EXPECT_TRUE(m_system->calls().empty());

    // The same sign-out message works as soon as the flag is cleared, so it was the flag that held
    // it back before.
    m_window->SetUnloading(false);
    Send(WM_HUB_SIGN_OUT);
    EXPECT_EQ(m_system->calls(), (std::vector<std::string>{"SystemService.signOut(false)"}));
}

// Maximised reports 1 (shown) to the host but saves 3; minimised reports 0 and saves 2.
TEST_F(MessageMapTest, SizeChangesReportAndSaveTheWindowState) {
    ShowWindow(Window(), SW_MINIMIZE);
    EXPECT_EQ(Saved()->state, pluginutils::IZizurWindowInfo::MINIMIZED);
    ShowWindow(Window(), SW_MAXIMIZE);
    EXPECT_EQ(Saved()->state, pluginutils::IZizurWindowInfo::MAXIMIZED);
    // Element 22324 is checked while the window is maximised and cleared again when it is
    // restored, so the caption follows the window's state however it was changed.
    EXPECT_EQ(OQ::sim::elements(Element(22324)).front().check, 1);
    ShowWindow(Window(), SW_RESTORE);
    EXPECT_EQ(Saved()->state, pluginutils::IZizurWindowInfo::RESTORED);
    EXPECT_EQ(OQ::sim::elements(Element(22324)).front().check, 0);
    std::vector<std::string> notices;
    for (const std::string& call : HostCalls("IPluginRuntime.NotifyHubWindow")) {
        notices.push_back(call.substr(call.find('(')));
    }
    // Minimised (0, then deactivated 3), maximised (1, activated 2), restored: 1 again,
    // because the last state the window recorded is the saved MAXIMIZED.
    EXPECT_EQ(notices, (std::vector<std::string>{"(0)", "(3)", "(1)", "(2)", "(1)"}));
}

// The sign-in layout's minimum at 96 dpi: 380 + 2 x 4 wide, 635 + 23 + 2 x 4 high.
TEST_F(MessageMapTest, SizingHoldsTheMinimumHeightWithTheTopInPlaceButNotTheWidth) {
    const int minimumHeight = 611;  // the hub layout: 580 + 23 + 2 x 4
    const RECT window = WindowRect();
    struct Case {
        WPARAM edge;
        RECT dragged;
        RECT expected;
    };
    // In the first row the height is dragged to 300 and the bottom is put back to 611 below the
    // top. In the second row the top edge is dragged down by 500; the reply brings the top back to
    // where the window has it, so the window does not wander down the screen. The third row gets
    // 300 narrower unchecked, and the fourth, 900 by 700, is large enough to pass as it is.
    const Case cases[] = {
        {WMSZ_BOTTOM,
         {window.left, window.top, window.right, window.top + 300},
         {window.left, window.top, window.right, window.top + minimumHeight}},
        {WMSZ_TOP,
         {window.left, window.top + 500, window.right, window.bottom},
         {window.left, window.top, window.right, window.top + minimumHeight}},
        {WMSZ_LEFT,
         {window.left + 300, window.top, window.right, window.bottom},
         {window.left + 300, window.top, window.right, window.bottom}},
        {WMSZ_BOTTOMRIGHT,
         {window.left, window.top, window.left + 900, window.top + 700},
         {window.left, window.top, window.left + 900, window.top + 700}},
    };
    for (const Case& c : cases) {
        // The window answers WM_SIZING by changing the rectangle it was given, and the reply holds
        // that rectangle after the call.
        const auto reply = win32::sim::sendSizing(Window(), c.edge, c.dragged);
        EXPECT_EQ(reply.record.left, c.expected.left) << c.edge;
        EXPECT_EQ(reply.record.top, c.expected.top) << c.edge;
        EXPECT_EQ(reply.record.right, c.expected.right) << c.edge;
        EXPECT_EQ(reply.record.bottom, c.expected.bottom) << c.edge;
    }
}

TEST(SizingExceedsMinimum, TheSidesCountTheWidthTopAndBottomTheHeightTheCornersEither) {
    struct Case {
        WPARAM edge;
        int width;
        int height;
        bool exceeds;
    };
    // The minimum is 400 by 500 and has to be exceeded, not just reached: 401 counts and 400 does
    // not. A side ignores the other dimension, so 400 by 900 at the right edge is false. For a
    // corner one dimension is enough: 401 by 10 is true. 0 and 9 lie outside the WMSZ values 1 to
    // 8 and give false at any size.
    const Case cases[] = {
        {WMSZ_LEFT, 401, 10, true},         {WMSZ_RIGHT, 400, 900, false}, {WMSZ_TOP, 10, 501, true},
        {WMSZ_BOTTOM, 900, 500, false},     {WMSZ_TOPLEFT, 401, 10, true}, {WMSZ_BOTTOMRIGHT, 10, 501, true},
        {WMSZ_BOTTOMLEFT, 400, 500, false}, {0, 900, 900, false},          {9, 900, 900, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SizingExceedsMinimum(c.edge, c.width, c.height, 400, 500), c.exceeds) << c.edge;
    }
}

TEST_F(MessageMapTest, EscapeIsIgnoredWhileCloseExitsAndTheSystemCloseHides) {
    // Dialogs turn the Escape key into IDCANCEL. The window takes it without acting on it, since a
    // stray key press should neither hide the window nor end the client.
    Send(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_FALSE(ShutdownRequested());

    Send(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_FALSE(IsWindowVisible(Window()));
    EXPECT_TRUE(IsWindow(Window()));
    EXPECT_FALSE(ShutdownRequested());
    EXPECT_EQ(Saved()->state, pluginutils::IZizurWindowInfo::CLOSED);
    EXPECT_EQ(HostCalls("IPluginRuntime.NotifyHubWindow").back(), "IPluginRuntime.NotifyHubWindow(0)");
    // 274 is WM_SYSCOMMAND and 61536 is SC_CLOSE. The action is logged before the window is
    // hidden, so it is the first call recorded.
    EXPECT_EQ(m_calls->front(), "Automation.LogMessageAction(274, 61536)");

    Send(WM_CLOSE);
    EXPECT_TRUE(ShutdownRequested());
    EXPECT_TRUE(IsWindow(Window()));  // the host's shutdown unloads the plug-in, which destroys it
}

// The hub window compares the command as it comes: with a low bit set it is no close of
// its own, and the system's default processing (which masks the bits) closes, that is
// exits.
TEST_F(MessageMapTest, ASystemCloseWithALowBitSetIsLeftToTheDefaultProcessing) {
    Send(WM_SYSCOMMAND, SC_CLOSE | 1);
    EXPECT_TRUE(IsWindowVisible(Window()));
    // The count looks for the exact command 61536. The message sent carried 61537, so the window's
    // own close branch must not have run.
    EXPECT_EQ(std::count(m_calls->begin(), m_calls->end(), "Automation.LogMessageAction(274, 61536)"), 0);
    EXPECT_EQ(DesktopCalls("DefWindowProcW").size(), 1u);
    EXPECT_TRUE(ShutdownRequested());
}

TEST(HitTestCode, BordersAndCornersAreMirroredForRightToLeft) {
    // The window is 400 wide and 600 high, with borders of 3 at the sides and 6 at the top and
    // bottom. The right and bottom edges are exclusive, so the right border covers x from 497 to
    // 499 and the bottom border starts at y 694. At the top, y 105 is still border and 106 is
    // client area.
    const RECT window{100, 100, 500, 700};
    const BorderWidths borders = HitTestBorders(96);
    struct Case {
        POINT point;
        int code;
        int mirrored;
    };
    const Case cases[] = {
        {{300, 400}, HTCLIENT, HTCLIENT},
        {{100, 400}, HTLEFT, HTRIGHT},
        {{497, 400}, HTRIGHT, HTLEFT},
        {{496, 400}, HTCLIENT, HTCLIENT},
        {{300, 105}, HTTOP, HTTOP},
        {{300, 106}, HTCLIENT, HTCLIENT},
        {{300, 694}, HTBOTTOM, HTBOTTOM},
        {{100, 100}, HTTOPLEFT, HTTOPRIGHT},
        {{499, 100}, HTTOPRIGHT, HTTOPLEFT},
        {{100, 699}, HTBOTTOMLEFT, HTBOTTOMRIGHT},
        {{499, 699}, HTBOTTOMRIGHT, HTBOTTOMLEFT},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HitTestCode(c.point, window, borders, false), c.code) << c.point.x << "," << c.point.y;
        EXPECT_EQ(HitTestCode(c.point, window, borders, true), c.mirrored) << c.point.x << "," << c.point.y;
    }
    // Two side borders of 3 need a width of 6. At a width of 5 they would overlap and a point
    // could belong to both, so the answer is HTNOWHERE.
    const RECT tooNarrow{0, 0, 5, 100};
    EXPECT_EQ(HitTestCode({2, 50}, tooNarrow, borders, false), HTNOWHERE);
}

// The sizes grow from 96 dpi, and exact halves go down: at 120 dpi 3.75 becomes 4 and 7.5 becomes
// 7, and at 144 dpi 4.5 becomes 4 while 9 is exact. A dpi of 0 is treated as 96, so an unknown
// value still gives usable borders.
TEST(HitTestBorders, AreThreeAndSixAt96DpiAndFourAndSevenAt120) {
    EXPECT_EQ(HitTestBorders(96).sides, 3);
    EXPECT_EQ(HitTestBorders(96).topAndBottom, 6);
    EXPECT_EQ(HitTestBorders(0).sides, 3);
    EXPECT_EQ(HitTestBorders(120).sides, 4);
    EXPECT_EQ(HitTestBorders(120).topAndBottom, 7);
    EXPECT_EQ(HitTestBorders(144).sides, 4);
    EXPECT_EQ(HitTestBorders(144).topAndBottom, 9);
}

// In a right-to-left layout the code HTTOPLEFT belongs to the corner at the top right of the
// screen image, so its cursor has to slope the other way. Straight edges look the same in both
// layouts. A code that is no border gives null, which tells the caller that there is no sizing
// cursor to set.
TEST(SizingCursor, TheDiagonalsSwapForRightToLeft) {
    EXPECT_EQ(SizingCursor(HTLEFT, false), IDC_SIZEWE);
    EXPECT_EQ(SizingCursor(HTBOTTOM, true), IDC_SIZENS);
    EXPECT_EQ(SizingCursor(HTTOPLEFT, false), IDC_SIZENWSE);
    EXPECT_EQ(SizingCursor(HTTOPLEFT, true), IDC_SIZENESW);
    EXPECT_EQ(SizingCursor(HTBOTTOMLEFT, false), IDC_SIZENESW);
    EXPECT_EQ(SizingCursor(HTBOTTOMLEFT, true), IDC_SIZENWSE);
    EXPECT_EQ(SizingCursor(HTCLIENT, false), nullptr);
}

TEST_F(MessageMapTest, HitTestingGivesTheCaptionIconAndTheBordersAtTheWindowsDpi) {
    const RECT window = WindowRect();
    // Hit testing works in screen coordinates, packed into lParam as the system does it, so the
    // points are taken from the window's actual rectangle.
    const auto hit = [&](LONG x, LONG y) {
        return Send(WM_NCHITTEST, 0, MAKELPARAM(x, y));
    };
    EXPECT_EQ(hit(window.left + 10, window.top + 10), HTSYSMENU);  // caption icon 8,7 to 24,23
    EXPECT_EQ(hit(window.left + 1, window.top + 300), HTLEFT);
    EXPECT_EQ(hit(window.left + 3, window.top + 300), HTCLIENT);
    EXPECT_EQ(hit(window.left, window.top), HTTOPLEFT);
    // The dpi changes while the window exists, and the very next hit test uses it: the point 3
    // from the left was client area at 96 dpi and is border now. The borders are therefore not
    // kept from the creation.
    OQ::sim::setDpi(m_window->m_hVexaWnd, 120);
    EXPECT_EQ(hit(window.left + 3, window.top + 300), HTLEFT);
    EXPECT_EQ(hit(window.left + 4, window.top + 300), HTCLIENT);
    EXPECT_EQ(hit(window.left + 300, window.bottom - 7), HTBOTTOM);

    // WM_SETCURSOR carries the hit-test code in the low word of lParam. The window picks the
    // cursor from that code and not from the position of the mouse.
    Send(WM_SETCURSOR, 0, MAKELPARAM(HTTOPLEFT, WM_MOUSEMOVE));
    EXPECT_EQ(win32::sim::currentCursor(), LoadCursorW(nullptr, IDC_SIZENWSE));
}

TEST_F(MessageMapTest, OnlyTheCaptionTitleMovesAndMaximisesTheWindow) {
    ASSERT_TRUE(OQ::sim::mouse(Element(22327), WM_LBUTTONDOWN));
    // The move is queued and not started inside the mouse handler, because the system's move runs
    // a message loop of its own until the button is released.
    win32::sim::pump();
    const std::vector<std::string> moves = DesktopCalls("DefWindowProcW");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NE(moves[0].find("SC_MOVE"), std::string::npos) << moves[0];

    ASSERT_TRUE(OQ::sim::mouse(Element(22327), WM_LBUTTONDBLCLK));
    win32::sim::pump();
    EXPECT_TRUE(IsZoomed(Window()));
    ASSERT_TRUE(OQ::sim::mouse(Element(22327), WM_LBUTTONDBLCLK));
    win32::sim::pump();
    EXPECT_FALSE(IsZoomed(Window()));

    win32::sim::clearJournal();
    // The notification passes the address of this flag in wParam. It has to stay FALSE for element
    // 22326, so that the control goes on to handle the press itself.
    BOOL controlHandled = FALSE;
    VEXAMOUSENOTIFY notice;
    notice.message = WM_LBUTTONDOWN;
    notice.objectId = 22326;
    Send(WM_CONTROL_MOUSE_NOTIFY, reinterpret_cast<WPARAM>(&controlHandled),
         reinterpret_cast<LPARAM>(&notice));
    win32::sim::pump();
    EXPECT_FALSE(controlHandled);
    EXPECT_TRUE(DesktopCalls("DefWindowProcW").empty());
}

TEST_F(MessageMapTest, ABorderPressStartsTheSystemsSizingFromThatEdge) {
    // Two presses are sent and one system command is expected: the corner starts sizing, while
    // HTCAPTION starts nothing, as moving is left to the title element.
    Send(WM_NCLBUTTONDOWN, HTTOPLEFT);
    Send(WM_NCLBUTTONDOWN, HTCAPTION);
    win32::sim::pump();
    const auto calls = DesktopCalls("DefWindowProcW");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].find("SC_SIZE"), std::string::npos) << calls[0];
}

// Messages whose parameters carry addresses, and those nothing in the system sends, are
// taken only from this process.
TEST_F(MessageMapTest, PointerCarryingAndUnsentMessagesFromAnotherProcessAreIgnored) {
    std::int32_t answer = 0;
    HVEXAWND target = nullptr;
    const HVEXAWND remembered = Element(22327);
    // Each row is sent twice, first as another process and then as this one. calls lists what the
    // factory's objects must record the second time; in the first pass nothing may be recorded.
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"query", WM_HUB_QUERY, 0, reinterpret_cast<LPARAM>(&answer), {}},
        {"set focus target", WM_HUB_SET_FOCUS_TARGET, reinterpret_cast<WPARAM>(remembered), 0, {}},
        {"get focus target", WM_HUB_GET_FOCUS_TARGET, reinterpret_cast<WPARAM>(&target), 0, {}},
        {"automation", WM_COMMAND, ID_AUTOMATION_COMMAND, 0, {}},
        {"report problem", WM_HUB_REPORT_PROBLEM, 0, 0, {"Menus.OnCreateProblemReport(1433)"}},
        {"options", WM_HUB_OPEN_OPTIONS, 0, 0, {}},
        {"sign out", WM_HUB_SIGN_OUT, 0, 0, {}},
    };
    // With automation mode on, the automation row is turned away because of its sender and not
    // because of the mode.
    m_host.setAutomationMode(true);
    for (const Case& c : cases) {
        m_calls->clear();
        EXPECT_EQ(Send(c.message, c.wParam, c.lParam, kOtherProcess), 0) << c.name;
        EXPECT_TRUE(m_calls->empty()) << c.name;
    }
    // The effects outside m_calls are checked after the whole first pass: no sign-out, no options
    // dialog, and neither of the two variables written through the addresses sent.
    EXPECT_TRUE(m_system->calls().empty());
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(target, nullptr);
    EXPECT_TRUE(HostCalls("IOptionsDialogHost.").empty());
    EXPECT_TRUE(Logged(
        L"Ignored message 3024 from process 5100: the hub window takes it only from its own process."));

    // A size query from the other process keeps the system's default minimum, and the sizing
    // rectangle comes back with its bottom still at 100. The window has not written through either
    // pointer.
    const auto minMax = win32::sim::sendGetMinMaxInfo(Window(), kOtherProcess);
    EXPECT_EQ(minMax.record.ptMinTrackSize.x, win32::sim::defaultMinMaxInfo(Window()).ptMinTrackSize.x);
    const RECT dragged{0, 0, 100, 100};
    EXPECT_EQ(win32::sim::sendSizing(Window(), WMSZ_BOTTOM, dragged, kOtherProcess).record.bottom, 100);

    // Repeating the rows from this process shows that the messages are valid, so the silence of
    // the first pass was due to the sender.
    for (const Case& c : cases) {
        m_calls->clear();
        Send(c.message, c.wParam, c.lParam);
        EXPECT_EQ(*m_calls, c.calls) << c.name;
    }
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(target, remembered);
    EXPECT_EQ(HostCalls("IOptionsDialogHost.").size(), 1u);
    EXPECT_EQ(m_system->calls(), (std::vector<std::string>{"SystemService.signOut(false)"}));
    // 388 is the sign-in layout's minimum width, 380 plus 2 times 4. In the next check the bottom
    // follows from the window's own top plus 611, not from the dragged rectangle's top of 0.
    EXPECT_EQ(win32::sim::sendGetMinMaxInfo(Window()).record.ptMinTrackSize.x, 388);
    EXPECT_EQ(win32::sim::sendSizing(Window(), WMSZ_BOTTOM, dragged).record.bottom, WindowRect().top + 611);
}

// The message carries the number of a command that the automation listener keeps; the
// whole way from the listener is the plug-in's start-up tests' (the listener runs there).
TEST_F(MessageMapTest, TheAutomationCommandRunsOnlyInAutomationModeAndOnlyForACommandTheListenerHolds) {
    // There are two conditions, and each has its own log line. The mode is checked first. Once it
    // is on, number 1 is looked up and refused because the listener holds no such command. In
    // neither case is the command logged as an action or run.
    Send(WM_COMMAND, ID_AUTOMATION_COMMAND, 1);
    EXPECT_TRUE(m_calls->empty());
    EXPECT_TRUE(Logged(L"Ignored an automation command: the client does not run in automation mode."));
    m_host.setAutomationMode(true);
    Send(WM_COMMAND, ID_AUTOMATION_COMMAND, 1);
    EXPECT_TRUE(m_calls->empty());
    EXPECT_TRUE(Logged(L"Ignored an automation command that the automation listener does not hold."));
}

TEST_F(MessageMapTest, OwnerDrawnMenuMessagesReachEveryMenuInOrder) {
    DRAWITEMSTRUCT draw;
    // Owner-drawn controls use the same two messages as menus, and the type marks these as coming
    // from a menu.
    draw.CtlType = ODT_MENU;
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_MENU;
    win32::sim::sendDrawItem(Window(), draw);
    win32::sim::sendMeasureItem(Window(), measure);
    EXPECT_EQ(*m_calls, (std::vector<std::string>{
                            "SettingsMenu.DrawItem",
                            "NotificationAreaMenu.DrawItem",
                            "SettingsMenu.MeasureItem",
                            "NotificationAreaMenu.MeasureItem",
                        }));
    EXPECT_EQ(HostCalls("IMenuDrawHost."),
              (std::vector<std::string>{"IMenuDrawHost.DrawItem(0)", "IMenuDrawHost.MeasureItem(0)"}));

    // Menu characters are offered to the menus in turn until one answers. For S the settings menu
    // declines and the notification-area menu answers, so the host is not asked. Q is claimed by
    // no menu and goes on to the host, recorded as 81. Nobody takes it, and the reply is
    // MNC_IGNORE.
    m_calls->clear();
    m_factory->notificationAreaMenu->mnemonic = 'S';
    m_factory->notificationAreaMenu->answer = kExecuteSecondItem;
    EXPECT_EQ(Send(WM_MENUCHAR, 'S'), kExecuteSecondItem);
    EXPECT_EQ(*m_calls, (std::vector<std::string>{"SettingsMenu.ProcessMenuChar",
                                                  "NotificationAreaMenu.ProcessMenuChar"}));
    EXPECT_EQ(Send(WM_MENUCHAR, 'Q'), MNC_IGNORE);
    EXPECT_EQ(HostCalls("IMenuDrawHost.MenuChar"), (std::vector<std::string>{"IMenuDrawHost.MenuChar(81)"}));
}

// One menu timer at a time; the settings button's expansion is announced after the
// current message.
TEST_F(MessageMapTest, APopupMenuOpenedTwiceKeepsOneMenuTimer) {
    Send(WM_INITMENUPOPUP);
    Send(WM_INITMENUPOPUP);
    EXPECT_EQ(pluginutils::sim::runningTimers().size(), 2u);  // the memory logger's and one menu timer
    EXPECT_TRUE(OQ::sim::announcements().empty());
    win32::sim::pump();
    ASSERT_EQ(OQ::sim::announcements().size(), 2u);
    EXPECT_EQ(OQ::sim::announcements()[0].text, L"Expanded");
    // 250 ms is long enough for the menu timer to fire. One call after two openings shows that the
    // second opening replaced the first timer instead of adding another.
    win32::sim::advance(250);
    EXPECT_EQ(*m_calls, (std::vector<std::string>{"Menus.OnSettingMenuInit"}));
    Send(WM_INITMENUPOPUP);
    // The menu closes before its timer has fired. Closing stops the timer, so the call count stays
    // at 1 after another 250 ms and just the memory logger's timer is left.
    Send(WM_UNINITMENUPOPUP);
    win32::sim::pump();
    win32::sim::advance(250);
    EXPECT_EQ(m_calls->size(), 1u);
    EXPECT_EQ(OQ::sim::announcements().back().text, L"Collapsed");
    EXPECT_EQ(pluginutils::sim::runningTimers().size(), 1u);
}

TEST_F(MessageMapTest, TheSettingsMessageShowsTheMenuAtItsPointAndShowsTheFocusCues) {
    // The point is packed as two signed 16-bit halves. A monitor to the left of the main one has
    // negative coordinates, so -20 must come back as -20 and not as 65516.
    Send(WM_HUB_SHOW_SETTINGS_MENU, MAKEWPARAM(static_cast<WORD>(-20), 300));
    // A message with wParam 0 opens no menu, which is why the journal holds a single call for the
    // two messages.
    Send(WM_HUB_SHOW_SETTINGS_MENU, 0);
    EXPECT_EQ(*m_calls, (std::vector<std::string>{"Menus.ShowSettingsMenu(-20, 300)"}));

    m_calls->clear();
    ASSERT_TRUE(OQ::sim::click(Element(22331)));
    const RECT window = WindowRect();
    // The settings button gives a point measured from the window, 260 to the right and 30 down,
    // turned into screen coordinates. The click is logged before the menu opens.
    EXPECT_EQ(*m_calls, (std::vector<std::string>{
                            "Automation.LogCommandAction(22331)",
                            "Menus.ShowSettingsMenu(" + std::to_string(window.left + 260) + ", " +
                                std::to_string(window.top + 30) + ")",
                        }));
}

TEST_F(MessageMapTest, TheCaptionButtonsMinimiseMaximiseAndHide) {
    ASSERT_TRUE(OQ::sim::click(Element(22330)));
    EXPECT_TRUE(IsIconic(Window()));
    // Restoring in between lets the maximise button start from a normal window. That button is a
    // toggle: its second click restores the size.
    ShowWindow(Window(), SW_RESTORE);
    ASSERT_TRUE(OQ::sim::click(Element(22329)));
    EXPECT_TRUE(IsZoomed(Window()));
    ASSERT_TRUE(OQ::sim::click(Element(22329)));
    EXPECT_FALSE(IsZoomed(Window()));
    ASSERT_TRUE(OQ::sim::click(Element(22328)));
    EXPECT_FALSE(IsWindowVisible(Window()));
    EXPECT_EQ(Saved()->state, pluginutils::IZizurWindowInfo::CLOSED);
}

TEST_F(MessageMapTest, TheDesktopsNoticesRunTheOtherPluginsCommands) {
    Send(WM_DISPLAYCHANGE);
    // The session change passes both parameters on by name. -3 checks that LPARAM keeps its sign
    // on the way into the command's arguments and into the log text.
    Send(WM_WTSSESSION_CHANGE, 7, -3);
    const auto runs = pluginutils::sim::commandRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].name, "ScreenShareDisplayChangeCommand");
    EXPECT_TRUE(runs[0].hasContext);
    EXPECT_EQ(runs[1].name, "OnSessionChangedCommand");
    EXPECT_EQ(runs[1].numberArguments, (std::map<std::wstring, LONG_PTR>{{L"LPARAM", -3}, {L"WPARAM", 7}}));
    EXPECT_TRUE(Logged(L"CHubWindow::OnSessionChange  wParam: 7 lParam:-3"));
    // TRUE in wParam means that the session really ends; Windows sends FALSE when the ending was
    // called off. The window records it in WindowUtils, where code without access to the window
    // can ask for it.
    Send(WM_ENDSESSION, TRUE);
    EXPECT_TRUE(pluginutils::WindowUtils::isSessionEnding());
}

}  // namespace
}  // namespace hubwindowtest
