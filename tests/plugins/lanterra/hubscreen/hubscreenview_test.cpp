// The hub screen's window in its two layouts, its caption buttons and drag strips, the
// left pane's message, the rail's width by theme and its tab selections.

#include <algorithm>
#include <functional>
#include <map>

#include "hubscreen/hubscreenmessages.h"
#include "hubscreenviewtest.h"
#include "oq/skincolorutils.h"
#include "oq/vexabuttont.h"
#include "quelvoutils/fipsutilssim.h"
#include "quelvoutils/sim.h"

namespace hubscreentest {
namespace {

// Both button arrays keep the same order: settings, minimise, maximise, close. The tests below
// pick single ids from them by hand, so a change here has to be made there too.
constexpr int kTwoPaneButtons[] = {22354, 22355, 22356, 22358};
constexpr int kOnePaneButtons[] = {22365, 22366, 22367, 22368};
constexpr int kHostFilledItems[] = {20208, 26001, 22342, 27027, 22380, 22318, 22374};

// Turns the layout flag into the suffix of the test's name, so a failure reads as Wide or Narrow.
// The test framework accepts letters, digits and underscores here, and needs a different name for
// each value.
std::string Name(const testing::TestParamInfo<bool>& info) { return info.param ? "Wide" : "Narrow"; }

// The parameter is the view's layout flag: true makes the wide layout with a left pane, false the
// narrow one.
class HubScreenLayoutTest : public HubScreenViewTest, public testing::WithParamInterface<bool> {};

TEST_P(HubScreenLayoutTest, StartsHiddenAndShowsTheCaptionAndPanesOfItsLayout) {
    const bool wide = GetParam();
    MakeView(wide);
    const OQ::sim::ElementSnapshot window = OQ::sim::elements(m_view->GetVexaWindow()).at(0);
    EXPECT_EQ(window.number, 20115u);
    EXPECT_FALSE(window.visible);
    EXPECT_FALSE(window.enabled);
    EXPECT_EQ(Element(22338).layoutCode, wide ? 0x1u : 0x41u);
    EXPECT_EQ(Shown(22345), wide);
    EXPECT_EQ(Shown(22346), wide);
    EXPECT_EQ(Element(wide ? 22354 : 22365).hint, L"Settings and more");
    EXPECT_EQ(Element(29002).text, L"Quelvo");
    EXPECT_FALSE(Shown(21904));  // the crest, outside FIPS mode
    // Making the view does not call the host yet; the one registration checked below comes from
    // InitView and ShowView.
    EXPECT_TRUE(HostCalls("IHubViewHost.").empty());

    m_view->InitView();
    m_view->ShowView();
    EXPECT_TRUE(OQ::sim::elements(m_view->GetVexaWindow()).at(0).visible);
    EXPECT_TRUE(OQ::sim::elements(m_view->GetVexaWindow()).at(0).enabled);
    EXPECT_TRUE(IsWindowVisible(m_view->GetWindow()));
    // Both sets are checked in both runs, so a layout that showed the other one's caption buttons
    // beside its own would fail.
    for (const int button : kTwoPaneButtons) {
        EXPECT_EQ(Shown(button), wide) << button;
    }
    for (const int button : kOnePaneButtons) {
        EXPECT_EQ(Shown(button), !wide) << button;
    }
    EXPECT_EQ(HostCalls("IHubViewHost."), std::vector<std::string>{"IHubViewHost.RegisterHubView(1, 0)"});
    EXPECT_EQ(pluginutils::sim::registeredCommands(),
              (std::vector<std::string>{"DisableCreateVoicemail", "EnableCreateVoicemail",
                                        "HubWindowCreateVoicemail", "HubWindowShowDialpad"}));

    m_view->HideView();
    EXPECT_FALSE(IsWindowVisible(m_view->GetWindow()));
    EXPECT_TRUE(Logged(L"Hub view is invisible."));
    EXPECT_EQ(pluginutils::sim::registeredCommands().size(), 4u);  // hidden, not gone
}

// The host fills these with windows of its own: each has one, inside the hub screen's.
TEST_P(HubScreenLayoutTest, GivesTheHostANativeWindowForEachItemItFills) {
    // MakeView is enough here: the native windows exist before InitView has run, so the host can
    // ask for them that early.
    MakeView(GetParam());
    std::vector<HWND> windows;
    for (const int item : kHostFilledItems) {
        const HWND window = m_view->GetItemWindow(item);
        ASSERT_NE(window, nullptr) << item;
        EXPECT_NE(window, m_hub.m_hWnd) << item;
        HWND above = window;
        // An item's window may sit several levels down, so the walk climbs parent by parent. It
        // ends at the view's window, or at null when the chain misses the view, which fails the
        // comparison after it.
        while (above != nullptr && above != m_view->GetWindow()) {
            above = GetParent(above);
        }
        EXPECT_EQ(above, m_view->GetWindow()) << item;
        windows.push_back(window);
    }
    // std::unique drops equal neighbours and no others, so the handles are sorted first. With {A,
    // B, A} sorted to {A, A, B} it would return a position before the end and reveal the shared
    // window.
    std::sort(windows.begin(), windows.end());
    EXPECT_EQ(std::unique(windows.begin(), windows.end()), windows.end());
    EXPECT_EQ(GetParent(m_view->GetWindow()), m_hub.m_hWnd);
    // An id the layout does not have gives null, not a window made on demand.
    EXPECT_EQ(m_view->GetItemWindow(12345), nullptr);
}

// Only the wide layout has a left pane that a tab may hide: wParam 1 shows it, any
// other value hides it; the right panel stays as it is.
TEST_P(HubScreenLayoutTest, TheLeftPanelMessageActsOnlyInTheWideLayout) {
    const bool wide = GetParam();
    ReadyView(wide);
    // The order matters: 0 hides the pane, 1 has to bring it back, and 2 shows that the test is
    // for exactly 1 and not for any nonzero value. In the wide layout 22338 goes hidden, shown,
    // hidden; in the narrow one it stays shown throughout.
    for (const WPARAM wParam : {WPARAM{0}, WPARAM{1}, WPARAM{2}}) {
        EXPECT_EQ(vexaSendMessage(m_view->GetVexaWindow(), WM_HUB_SHOW_LEFT_PANEL, wParam, 0), 0) << wParam;
        EXPECT_EQ(Shown(22338), !wide || wParam == 1) << wParam;
        EXPECT_EQ(Shown(22345), wide && wParam == 1) << wParam;
        EXPECT_EQ(Shown(22346), wide) << wParam;
    }
}

// The hub window, left of the primary monitor, opens its settings menu under the
// button: the button's left and bottom edges in screen pixels, each a signed 16-bit
// number of the message's wParam.
TEST_P(HubScreenLayoutTest, TheSettingsButtonAsksTheHubWindowForTheMenuUnderIt) {
    const bool wide = GetParam();
    ReadyView(wide);
    // A negative x makes the packed coordinate negative, the case where reading the half-word as
    // unsigned would go wrong.
    SetWindowPos(m_hub.m_hWnd, nullptr, -1500, 40, 1100, 720, SWP_NOZORDER | SWP_NOACTIVATE);
    const int button = wide ? 22354 : 22365;
    ASSERT_TRUE(OQ::sim::click(Item(button)));
    EXPECT_TRUE(m_hub.Of(WM_HUB_SHOW_SETTINGS_MENU).empty());  // posted
    win32::sim::pump();
    const auto asked = m_hub.Of(WM_HUB_SHOW_SETTINGS_MENU);
    ASSERT_EQ(asked.size(), 1u);
    const OQ::sim::ElementSnapshot pressed = Element(button);
    // The sum takes the element's rectangle as relative to the hub window's corner. A left edge of
    // 1000 would give -500, which travels as 0xFE0C, or 65036 unsigned; the cast to short turns it
    // back into -500.
    EXPECT_EQ(static_cast<short>(LOWORD(asked[0].wParam)), -1500 + static_cast<int>(pressed.rect.left));
    EXPECT_EQ(static_cast<short>(HIWORD(asked[0].wParam)), 40 + static_cast<int>(pressed.rect.bottom));
    // Guards the test itself: if the button's left edge ever reached 1500, the check above would
    // no longer cover a negative number.
    EXPECT_LT(static_cast<short>(LOWORD(asked[0].wParam)), 0);
    EXPECT_TRUE(Logged(L"[Quelvo]-[UI_ACTION]-[COMMAND]-[" + std::to_wstring(button) +
                       L"]-[Setting button clicked]"));
}

// Minimise, maximise (twice: restore) and close, on the hub window that hosts the view.
TEST_P(HubScreenLayoutTest, TheCaptionButtonsActOnTheHubWindow) {
    const bool wide = GetParam();
    ReadyView(wide);
    ASSERT_TRUE(OQ::sim::click(Item(wide ? 22355 : 22366)));
    EXPECT_TRUE(IsIconic(m_hub.m_hWnd));
    // Back to the normal state, so that the maximise step starts from a window that is neither
    // minimised nor maximised.
    ShowWindow(m_hub.m_hWnd, SW_RESTORE);
    const int maximise = wide ? 22356 : 22367;
    ASSERT_TRUE(OQ::sim::click(Item(maximise)));
    EXPECT_TRUE(IsZoomed(m_hub.m_hWnd));
    // The same button restores because the view goes by the hub window's present state.
    ASSERT_TRUE(OQ::sim::click(Item(maximise)));
    EXPECT_FALSE(IsZoomed(m_hub.m_hWnd));
    ASSERT_TRUE(OQ::sim::click(Item(wide ? 22358 : 22368)));
    win32::sim::pump();
    const auto commands = m_hub.Of(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    // Closing is left to the hub window: the view sends it a command and does not destroy it.
    // Comparing the whole wParam also requires the high word, the notification code, to be zero.
    EXPECT_EQ(commands[0].wParam, 22328u);
    EXPECT_TRUE(Logged(L"About to close (hide) Hub window."));
}

INSTANTIATE_TEST_SUITE_P(Layouts, HubScreenLayoutTest, testing::Bool(), Name);

// A press on a caption strip or the rail moves the hub window by its caption; a double
// click maximises it, and restores it when maximised.
TEST_F(HubScreenViewTest, TheDragStripsMoveAndMaximiseTheHubWindow) {
    ReadyView(true);
    for (const int strip : {22353, 22360, 20821}) {
        // Forgets the previous strip's messages, so the count of one below belongs to this strip.
        m_hub.seen.clear();
        ASSERT_TRUE(OQ::sim::mouse(Item(strip), WM_LBUTTONDOWN)) << strip;
        const auto commands = m_hub.Of(WM_SYSCOMMAND);
        ASSERT_EQ(commands.size(), 1u) << strip;
        // This is the system move command 0xF010 with the caption hit code 2 added, which makes
        // Windows drag the window as if its title bar were held.
        EXPECT_EQ(commands[0].wParam, 0xF012u) << strip;
    }
    // One strip maximises and the other restores, which shows that they follow the hub window's
    // state and keep none of their own.
    ASSERT_TRUE(OQ::sim::mouse(Item(22360), WM_LBUTTONDBLCLK));
    EXPECT_TRUE(IsZoomed(m_hub.m_hWnd));
    ASSERT_TRUE(OQ::sim::mouse(Item(22353), WM_LBUTTONDBLCLK));
    EXPECT_FALSE(IsZoomed(m_hub.m_hWnd));
}

TEST_F(HubScreenViewTest, TheCrestShowsInFipsMode) {
    quelvoutils::sim::setFipsMode(true);
    MakeView(false);
    // The mode is put back before the check, so it cannot leak into later tests. The crest still
    // shows, because the mode was read while the view was being made.
    quelvoutils::sim::setFipsMode(false);
    EXPECT_TRUE(Shown(21904));
}

// The rail widens to 90 and its caption's font grows to 13 only in the distinct theme
// with "TabButtonText" set.
TEST_F(HubScreenViewTest, TheRailWidensOnlyInTheDistinctThemeWithTabButtonTexts) {
    struct Case {
        SkinColorUtils::ThemeType theme;
        const wchar_t* tabButtonText;  // null: not set
        float width;
        const wchar_t* font;
    };
    const Case cases[] = {
        {SkinColorUtils::Distinct, L"TRUE", 90, L"Segoe UI:13"},
        {SkinColorUtils::Distinct, L"FALSE", 70, L"Segoe UI:11"},
        {SkinColorUtils::Distinct, nullptr, 70, L"Segoe UI:11"},
        {SkinColorUtils::Dark, L"TRUE", 70, L"Segoe UI:11"},
        {SkinColorUtils::HighContrast, L"TRUE", 70, L"Segoe UI:11"},
        {SkinColorUtils::Default, L"TRUE", 70, L"Segoe UI:11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SkinColorUtils::GetThemeNameFromType(c.theme) + L" " +
                     (c.tabButtonText ? c.tabButtonText : L"-"));
        // The theme and the setting have to be in place before MakeView, which settles the rail's
        // width and font without InitView.
        SkinColorUtils::SetCurrentTheme(c.theme);
        if (c.tabButtonText != nullptr) {
            m_framework.config()->set(L"TabButtonText", c.tabButtonText);
        }
        MakeView(false);
        const OQ::sim::ElementSnapshot rail = Element(29001);
        EXPECT_EQ(rail.rect.right - rail.rect.left, c.width);
        EXPECT_EQ(rail.rect.left, 0);
        EXPECT_EQ(rail.rect.bottom - rail.rect.top, 715);
        EXPECT_EQ(Element(29002).font, c.font);
        m_view->DestroyView();
        // Keeps a TRUE of this row from reaching the next one; it comes after DestroyView, so the
        // row's own checks are not affected.
        m_framework.config()->set(L"TabButtonText", L"FALSE");
    }
}

// A change of "TabButtonText" raised on the framework's thread reaches the view on the
// UI thread.
TEST_F(HubScreenViewTest, ATabButtonTextChangeFromAWorkerRelaysTheRailOutOnTheUiThread) {
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::Distinct);
    ReadyView(false);
    QarnUnified::sim::raiseOnWorkerThread([this] { m_framework.config()->set(L"TabButtonText", L"TRUE"); });
    // The worker's change has merely been queued at this point. A width of 90 here would mean that
    // the view had been laid out on the worker's thread. The rail starts at 0, so its right edge
    // is its width.
    EXPECT_EQ(Element(29001).rect.right, 70);
    win32::sim::pump();
    EXPECT_EQ(Element(29001).rect.right, 90);
    // After this call the setting no longer reaches the view: FALSE would bring the rail back to
    // 70, yet it stays at 90 even once the queue has run.
    m_view->EndTabLabelSubscription();
    m_framework.config()->set(L"TabButtonText", L"FALSE");
    win32::sim::pump();
    EXPECT_EQ(Element(29001).rect.right, 90);
}

// A rail of two tabs whose buttons are two push buttons of the hub screen; it records
// what the view asks of it.
class FakeTabPanel final : public ITabPanel {
public:
    // Stands for a push button that the hub screen's layout already has. It holds the handle
    // without owning it, so the window goes with the view.
    struct Button final : ITabButtonItem {
        explicit Button(HVEXAWND buttonWindow) : window(buttonWindow) {}
        HVEXAWND GetWindow() const override { return window; }
        HVEXAWND GetSecondWindow() const override { return nullptr; }
        bool IsLabelShown() const override { return false; }
        void SetBadge(INT) override {}
        void PositionTextIcon(bool) override {}
        HVEXAWND window;
    };

    // Copies the inputs, so a test can still read the handles after the view's window has gone.
    explicit FakeTabPanel(const TabPanelInputs& given) : inputs(given) {}

    void Create(bool twoPane) override {
        calls.push_back(twoPane ? "Create(two panes)" : "Create(one pane)");
    }
    HVEXAWND GetWindow() const override { return inputs.scrollBox; }
    void UpdateLayout() override { calls.push_back("UpdateLayout"); }
    DWORD GetSelectedTabId() const override { return 0; }
    // Null for an unknown id is what SelectTab relies on to do nothing, as with tab 99 below. The
    // pointer leads into the map, whose entries keep their address when others are added.
    TabEntry* FindTab(DWORD tabId) override {
        const auto found = tabs.find(tabId);
        return found == tabs.end() ? nullptr : &found->second;
    }
    HVEXAWND GetButtonAt(int position) const override {
        // The range is checked before the cast, since -1 would become a huge index. Positions 0
        // and 1 are valid once AddTabs has filled the buttons.
        return position >= 0 && position < 2 ? buttons[static_cast<std::size_t>(position)]->window : nullptr;
    }
    void SetSelectionByUser(bool byUser) override {
        calls.push_back(byUser ? "SetSelectionByUser(true)" : "SetSelectionByUser(false)");
    }
    void ReportTabPressed(bool fromHub) override {
        calls.push_back(fromHub ? "ReportTabPressed(Hub)" : "ReportTabPressed(Dock)");
    }
    void AddTab(const wchar_t*, DWORD, const wchar_t*, UINT, HINSTANCE, BOOL, HWND*, INT, bool, BOOL,
                HWND*) override {}
    void RemoveTab(DWORD) override {}
    void RemoveAllTabs() override { calls.push_back("RemoveAllTabs"); }
    void SetTabIcon(HVEXAWND, const wchar_t*, UINT, HINSTANCE, bool) override {}
    void UpdateMoreBadge() override {}

    // Tab 11 is at position 0 and has a dock button; tab 12 is at position 1 and has none. The
    // entries hold plain pointers to buttons owned by the array, so replacing the buttons means
    // setting the entries again.
    void AddTabs(HVEXAWND first, HVEXAWND second) {
        buttons = {std::make_unique<Button>(first), std::make_unique<Button>(second)};
        tabs[11].m_button = buttons[0].get();
        tabs[11].m_inDock = true;
        tabs[12].m_button = buttons[1].get();
    }

    TabPanelInputs inputs;
    std::vector<std::string> calls;
    std::array<std::unique_ptr<Button>, 2> buttons;
    std::map<DWORD, TabEntry> tabs;
};

class HubScreenTabsTest : public HubScreenViewTest {
protected:
    void SetUp() override {
        HubScreenViewTest::SetUp();
        // The view calls this factory while it is being made and shares the rail with the fixture,
        // which can therefore read the recorded calls even after the view's window is destroyed.
        ReadyView(false, [this](const TabPanelInputs& inputs) {
            m_rail = std::make_shared<FakeTabPanel>(inputs);
            return m_rail;
        });
        ASSERT_NE(m_rail, nullptr);
        // The buttons are items of the view, so they can be looked up only now. Clearing the calls
        // afterwards drops those made during setup, and each test sees just its own.
        m_rail->AddTabs(Item(22362), Item(22363));
        m_rail->calls.clear();
    }

    int Checked(int id) const { return Element(id).check; }
    static HVEXAWND Focus() { return OQ::CVexaApp::GetCurrentSession()->GetFocus(); }

    std::shared_ptr<FakeTabPanel> m_rail;
};

TEST_F(HubScreenTabsTest, TheRailIsMadeWithTheViewAndFollowsItsWindow) {
    EXPECT_EQ(m_rail->inputs.owner, m_view->GetVexaWindow());
    EXPECT_EQ(m_rail->inputs.scrollBox, Item(20162));
    EXPECT_EQ(m_rail->inputs.runtime, &m_host);
    EXPECT_EQ(m_rail->inputs.hubId, kHubId);
    EXPECT_EQ(m_rail->inputs.config, m_framework.config());
    EXPECT_EQ(m_view->GetTabPanel(), m_rail);
    // A resize of the view's window is passed on as one layout update of the rail.
    vexaSendMessage(m_view->GetVexaWindow(), WM_SIZE, 0, 0);
    m_view->RemoveAllTabs();
    EXPECT_EQ(m_rail->calls, (std::vector<std::string>{"UpdateLayout", "RemoveAllTabs"}));
    m_view->DestroyView();
    // The rail object is still alive through the fixture, but its scroll box was part of the
    // view's window and went with it.
    EXPECT_TRUE(OQ::sim::elements(m_rail->inputs.scrollBox).empty());
}

// A tab with a dock button reports the selection as the docked window's, not as the
// user's selection in the rail.
TEST_F(HubScreenTabsTest, SelectingATabChecksItsButtonAndReportsADockTabAsTheDocks) {
    m_view->SelectTab(11, true);
    EXPECT_EQ(Checked(22362), 1);
    EXPECT_EQ(Focus(), Item(22362));
    EXPECT_EQ(m_rail->calls,
              (std::vector<std::string>{"SetSelectionByUser(false)", "SetSelectionByUser(true)",
                                        "ReportTabPressed(Dock)"}));
    m_rail->calls.clear();
    // The second argument decides the focus: with false, button 22363 is checked while the focus
    // stays on 22362 from the selection before. This tab is not in the dock, so no press is
    // reported.
    m_view->SelectTab(12, false);
    EXPECT_EQ(Checked(22363), 1);
    EXPECT_EQ(Focus(), Item(22362));
    EXPECT_EQ(m_rail->calls,
              (std::vector<std::string>{"SetSelectionByUser(false)", "SetSelectionByUser(true)"}));
    m_rail->calls.clear();
    // An unknown tab ends the selection before the by-user flag is touched, so it is not left
    // switched off.
    m_view->SelectTab(99, true);
    EXPECT_TRUE(m_rail->calls.empty());
}

TEST_F(HubScreenTabsTest, SelectingByPositionFocusesAndChecksThatButtonOnly) {
    m_view->SelectTabAt(1);
    EXPECT_EQ(Checked(22363), 1);
    EXPECT_EQ(Checked(22362), 0);
    EXPECT_EQ(Focus(), Item(22363));
    // Just past the last position and just before the first: the rail gives null for both, and
    // focus and check marks stay where they were.
    m_view->SelectTabAt(2);
    m_view->SelectTabAt(-1);
    EXPECT_EQ(Checked(22362), 0);
    EXPECT_EQ(Focus(), Item(22363));
    // Selecting by position neither changes the by-user flag nor reports a press, unlike
    // SelectTab.
    EXPECT_TRUE(m_rail->calls.empty());
}

TEST_F(HubScreenViewTest, WithoutARailTheTabSelectionsDoNothing) {
    ReadyView(false);
    EXPECT_EQ(m_view->GetTabPanel(), nullptr);
    m_view->SelectTabAt(0);
    m_view->SelectTab(11, true);
    m_view->RemoveAllTabs();
    // Neither selection reached a button, so the focus was never set.
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), nullptr);
}

// Without a parent there is no window: every step skips what it lacks.
TEST_F(HubScreenViewTest, WithoutAParentTheViewIsInert) {
    // Built by hand to pass a null parent; the steps below keep the usual order of a view's life.
    m_view = MakeRefWindow<CHubScreenView>(false, &m_host, kHubId);
    m_view->CreateView(nullptr, m_framework.config());
    m_view->UpdateTabRailLayout();
    m_view->InitView();
    m_view->ShowView();
    m_view->AddStatusBarPane(1, false, 1);
    m_view->OnSwitchRoomChatTab(true);
    m_view->FocusSearchArea();
    EXPECT_EQ(m_view->GetWindow(), nullptr);
    EXPECT_EQ(m_view->GetItemWindow(20208), nullptr);
    // The pane is still recorded and announced without a window, so the host has to expect a null
    // handle in this call.
    EXPECT_EQ(HostCalls("IHubViewHost.OnStatusBarItemCreated"),
              std::vector<std::string>{"IHubViewHost.OnStatusBarItemCreated(1, null)"});
    m_view->DestroyView();
    m_view.reset();
    EXPECT_TRUE(pluginutils::sim::registeredCommands().empty());
}

}  // namespace
}  // namespace hubscreentest
