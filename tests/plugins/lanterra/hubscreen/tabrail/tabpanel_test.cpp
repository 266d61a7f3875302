// The tab rail: tabs added and removed, the overflow into "More" by the rail's height,
// the selections with what the host hears of them, the keyboard's tab stop, the badge
// of "More" and the label and theme settings.

#include <algorithm>
#include <string>
#include <vector>

#include "oq/skincolorutils.h"
#include "pluginutils/sim.h"
#include "tabrailtest.h"
#include "win32/window.h"

namespace tabrailtest {
namespace {

constexpr const wchar_t* kTwoLineName = L"Meeting notes and files";
constexpr int kBadgeNumber = 20195;
constexpr int kLeftPane = 22338;

// The plug-in object's badge call on a tab (setHubTabBadge).
void SetBadge(TabPanel& rail, DWORD tabId, INT count) {
    TabEntry* tab = rail.FindTab(tabId);
    tab->m_button->SetBadge(count);
    tab->m_badgeCount = count;
    if ((vexaGetStyle(tab->m_button->GetWindow()) & WS_VISIBLE) == 0) {
        rail.UpdateMoreBadge();
    }
}

std::vector<std::string> EndHubSearchBoxRuns() {
    std::vector<std::string> runs;
    for (const pluginutils::sim::CommandRun& run : pluginutils::sim::commandRuns()) {
        if (run.name == "EndHubSearchBox") {
            runs.push_back(run.hasContext ? "context" : "no context");
        }
    }
    return runs;
}

struct OverflowCase {
    const char* name;
    bool labels;
    const wchar_t* tabName;
    int tabs;
    float buttonHeight;
    std::size_t shown;
};

class TabRailOverflowTest : public TabRailTest, public ::testing::WithParamInterface<OverflowCase> {};

// A rail 400 high: the first buttons that fit stay, the rest stand behind "More".
TEST_P(TabRailOverflowTest, TheButtonsThatFitTheRailStayAndTheRestGoBehindMore) {
    const OverflowCase& c = GetParam();
    MakeRail(false, c.labels);
    SetRailHeight(400);
    for (int tab = 1; tab <= c.tabs; ++tab) {
        AddTab(static_cast<DWORD>(100 + tab), {c.tabName});
    }
    EXPECT_EQ(Height(Button(101)), c.buttonHeight);
    EXPECT_EQ(ShownTabs().size(), c.shown);
    EXPECT_EQ(Visible(More()), c.shown < static_cast<std::size_t>(c.tabs));
    // The buttons stand one below the other, "More" right after the last one shown.
    win32::sim::pump();
    VEXARECTF first;
    VEXARECTF second;
    vexaGetWindowRect(Button(101), &first);
    vexaGetWindowRect(Button(102), &second);
    EXPECT_EQ(second.top, first.bottom);
}

INSTANTIATE_TEST_SUITE_P(Rails, TabRailOverflowTest,
                         ::testing::Values(OverflowCase{"SixOfSixtyAllShown", true, L"Chat", 6, 60, 6},
                                           OverflowCase{"SevenOfSixtyShowFive", true, L"Chat", 7, 60, 5},
                                           OverflowCase{"TwoLineLabelsAre74", true, kTwoLineName, 6, 74, 4},
                                           OverflowCase{"NoLabelsAre48", false, L"Chat", 9, 48, 7}),
                         [](const ::testing::TestParamInfo<OverflowCase>& param) {
                             return std::string(param.param.name);
                         });

class TabPanelTest : public TabRailTest {};

TEST_F(TabPanelTest, TheTabStopFollowsTheSelectedTabIntoMore) {
    MakeRail();
    SetRailHeight(400);
    for (DWORD tab = 101; tab <= 106; ++tab) {
        AddTab(tab);
    }
    OQ::sim::click(Button(106));
    EXPECT_TRUE(TabStop(Button(106)));
    // The seventh tab pushes the selected sixth behind "More": the tab stop goes with it.
    AddTab(107);
    EXPECT_FALSE(Visible(Button(106)));
    EXPECT_TRUE(TabStop(More()));
    EXPECT_FALSE(TabStop(Button(106)));
    // Room again: back on the tab.
    SetRailHeight(515);
    m_rail->UpdateLayout();
    EXPECT_TRUE(Visible(Button(106)));
    EXPECT_TRUE(TabStop(Button(106)));
    EXPECT_FALSE(TabStop(More()));
}

// As the "More" menu selects a hidden tab: "More" gets the tab stop, the check and the
// selected look, and the hidden tab's content shows.
TEST_F(TabPanelTest, SelectingAHiddenTabMarksMore) {
    MakeRail();
    SetRailHeight(400);
    for (DWORD tab = 101; tab <= 107; ++tab) {
        AddTab(tab);
    }
    m_rail->SetTabChecked(&ButtonItem(107), true);
    EXPECT_EQ(m_rail->GetSelectedTabId(), 107U);
    EXPECT_TRUE(TabStop(More()));
    EXPECT_EQ(Checked(More()), BST_CHECKED);
    EXPECT_TRUE(ButtonItem(m_rail->GetMoreTabId()).IsSelected());
    EXPECT_TRUE(Visible(Tab(107)->m_content));
    EXPECT_FALSE(Visible(Tab(101)->m_content));
    // A shown tab takes the look back from "More".
    OQ::sim::click(Button(102));
    EXPECT_FALSE(ButtonItem(m_rail->GetMoreTabId()).IsSelected());
    EXPECT_EQ(Checked(More()), BST_UNCHECKED);
    EXPECT_TRUE(ButtonItem(102).IsSelected());
}

TEST_F(TabPanelTest, TheBadgeOfMoreSumsTheHiddenTabsOnly) {
    MakeRail();
    SetRailHeight(400);
    for (DWORD tab = 101; tab <= 107; ++tab) {
        AddTab(tab);
    }
    const HVEXAWND moreNumber = vexaGetDlgItem(More(), kBadgeNumber);
    SetBadge(*m_rail, 101, 3);
    EXPECT_FALSE(Visible(moreNumber));
    SetBadge(*m_rail, 106, 4);
    SetBadge(*m_rail, 107, 5);
    EXPECT_EQ(vexaGetWindowText(moreNumber), L"9");
    EXPECT_TRUE(Visible(moreNumber));
    // All tabs fit again: "More" hides and keeps its badge until the next overflow.
    SetRailHeight(515);
    m_rail->UpdateLayout();
    EXPECT_FALSE(Visible(More()));
    EXPECT_EQ(vexaGetWindowText(moreNumber), L"9");
}

// Counts near the ends of the range do not overflow the sum.
TEST_F(TabPanelTest, TheBadgeOfMoreStaysWithinTheRangeOfACount) {
    MakeRail();
    SetRailHeight(100);
    for (DWORD tab = 101; tab <= 103; ++tab) {
        AddTab(tab);
    }
    SetBadge(*m_rail, 102, 2147483647);
    SetBadge(*m_rail, 103, 2147483647);
    EXPECT_EQ(vexaGetWindowText(vexaGetDlgItem(More(), kBadgeNumber)), L"99+");
}

TEST_F(TabPanelTest, TheFirstTabIsSelectedWithoutAHostNoticeAndAClickNotifies) {
    MakeRail(true);
    AddTab(11, {L"Chat", true});
    AddTab(12, {L"Calls"});
    EXPECT_EQ(m_rail->GetSelectedTabId(), 11U);
    EXPECT_TRUE(HostCalls("IHubHost.OnTab").empty());
    EXPECT_TRUE(EndHubSearchBoxRuns().empty());
    // The automatic selection of a dock tab counts as a press in the hub.
    EXPECT_EQ(HostCalls("IPluginRuntime.SendAnalyticsEvent"),
              (std::vector<std::string>{
                  R"(IPluginRuntime.SendAnalyticsEvent("HUB", "TAB_BUTTON_PRESSED", "Hub"))"}));
    OQ::sim::click(Button(12));
    EXPECT_EQ(HostCalls("IHubHost.OnTab"), (std::vector<std::string>{"IHubHost.OnTabDeactivated(11, 7)",
                                                                     "IHubHost.OnTabActivated(12, 7)"}));
    EXPECT_EQ(EndHubSearchBoxRuns(), (std::vector<std::string>{"no context"}));
    EXPECT_TRUE(Visible(Tab(12)->m_content));
    EXPECT_FALSE(Visible(Tab(11)->m_content));
    // A tab without a dock button is no press to report.
    EXPECT_EQ(HostCalls("IPluginRuntime.SendAnalyticsEvent").size(), 1U);
}

TEST_F(TabPanelTest, TheNarrowLayoutRunsNoEndHubSearchBox) {
    MakeRail(false);
    AddTab(11);
    AddTab(12);
    OQ::sim::click(Button(12));
    EXPECT_EQ(HostCalls("IHubHost.OnTabActivated"),
              (std::vector<std::string>{"IHubHost.OnTabActivated(12, 7)"}));
    EXPECT_TRUE(EndHubSearchBoxRuns().empty());
    EXPECT_EQ(m_seconds[12], nullptr);
}

// A second-pane-only tab lives in the right panel alone and hides the left pane; an
// ordinary tab shows it again.
TEST_F(TabPanelTest, ASecondPaneOnlyTabHidesTheLeftPane) {
    MakeRail(true);
    const HWND chat = AddTab(11);
    const HWND meeting = AddTab(12, {L"Meeting", false, true});
    EXPECT_NE(chat, m_seconds[11]);
    EXPECT_EQ(meeting, m_seconds[12]);
    OQ::sim::click(Button(12));
    EXPECT_FALSE(Shown(kLeftPane));
    EXPECT_FALSE(Visible(Tab(12)->m_content));
    EXPECT_TRUE(Visible(Tab(12)->m_secondContent));
    EXPECT_FALSE(Visible(Tab(11)->m_secondContent));
    OQ::sim::click(Button(11));
    EXPECT_TRUE(Shown(kLeftPane));
    EXPECT_TRUE(Visible(Tab(11)->m_content));
    EXPECT_TRUE(Visible(Tab(11)->m_secondContent));
}

TEST_F(TabPanelTest, PressesAreReportedForDockTabsFromTheHubOrTheDock) {
    MakeRail();
    AddTab(11);
    AddTab(12, {L"Chat", true});
    AddTab(13, {L"Calls", true});
    OQ::sim::click(Button(12));
    // The docked window's press: the hub screen selects it as the program's.
    m_view->SelectTab(13, false);
    EXPECT_EQ(HostCalls("IPluginRuntime.SendAnalyticsEvent"),
              (std::vector<std::string>{
                  R"(IPluginRuntime.SendAnalyticsEvent("HUB", "TAB_BUTTON_PRESSED", "Hub"))",
                  R"(IPluginRuntime.SendAnalyticsEvent("HUB", "TAB_BUTTON_PRESSED", "Dock"))"}));
    EXPECT_EQ(m_rail->GetSelectedTabId(), 13U);
}

TEST_F(TabPanelTest, ATabIdTakenAlreadyLeavesTheTabAlone) {
    MakeRail();
    ASSERT_NE(AddTab(11, {L"Chat"}), nullptr);
    const HVEXAWND button = Button(11);
    EXPECT_EQ(AddTab(11, {L"Other"}), nullptr);
    EXPECT_EQ(Button(11), button);
    EXPECT_EQ(Tab(11)->m_name, L"Chat");
    EXPECT_EQ(m_rail->GetItemCount(), 2U);  // the tab and "More"
}

TEST_F(TabPanelTest, TabsStandByTheirOrderAndMoreStaysLast) {
    MakeRail();
    AddTab(11, {L"A", false, false, nullptr, 5});
    AddTab(12, {L"B", false, false, nullptr, -1});
    AddTab(13, {L"C", false, false, nullptr, 1});
    EXPECT_EQ(m_view->GetTabPanel()->GetButtonAt(0), Button(13));
    EXPECT_EQ(m_view->GetTabPanel()->GetButtonAt(1), Button(11));
    EXPECT_EQ(m_view->GetTabPanel()->GetButtonAt(2), Button(12));
    EXPECT_EQ(m_rail->GetLastItem(), More());
    // The tab placed first checked itself and is the selected one.
    EXPECT_EQ(m_rail->GetSelectedTabId(), 13U);
}

TEST_F(TabPanelTest, AnEmptyNameGivesTheCustomTabText) {
    MakeRail();
    AddTab(11, {L""});
    EXPECT_EQ(Tab(11)->m_name, L"Custom Tab");
    EXPECT_EQ(vexaGetHint(Button(11)), L"Custom Tab");
}

// Removing a tab keeps the host's content windows; removing every tab at sign-out takes
// them, "More" and the subscriptions, but not the hub screen's own search overlay.
TEST_F(TabPanelTest, RemovingTabsAndEveryTab) {
    MakeRail();
    AddTab(11);
    AddTab(12);
    const HVEXAWND content = Tab(12)->m_content;
    m_rail->RemoveTab(12);
    EXPECT_EQ(Tab(12), nullptr);
    EXPECT_FALSE(OQ::sim::elements(content).empty());
    m_rail->RemoveTab(99);
    EXPECT_EQ(m_framework.config()->subscriberCount(L"ThemeSchema"), 1U);
    m_rail->RemoveAllTabs();
    EXPECT_EQ(m_rail->GetItemCount(), 0U);
    EXPECT_EQ(More(), nullptr);
    EXPECT_TRUE(OQ::sim::elements(content).empty());
    EXPECT_NE(Item(26001), nullptr);
    EXPECT_EQ(m_framework.config()->subscriberCount(L"ThemeSchema"), 0U);
    EXPECT_EQ(m_framework.config()->subscriberCount(L"ShowTabLabel"), 0U);
    // Until Create runs again: buttons without "More", and no setting followed.
    AddTab(13);
    EXPECT_NE(Button(13), nullptr);
    EXPECT_EQ(More(), nullptr);
}

// The label settings reach the rail on the UI thread, and the rail is laid out again
// once the change is handled.
TEST_F(TabPanelTest, TheLabelSettingsResizeTheButtonsAndTheRail) {
    MakeRail(false, false);
    SetRailHeight(400);
    for (DWORD tab = 101; tab <= 108; ++tab) {
        AddTab(tab);
    }
    EXPECT_EQ(ShownTabs().size(), 8U);
    m_framework.config()->set(L"TabButtonText", L"TRUE");
    win32::sim::pump();
    EXPECT_EQ(Height(Button(101)), 60);
    EXPECT_EQ(ShownTabs().size(), 5U);
    // "TabButtonText" set decides; "ShowTabLabel" counts only while it is not.
    m_framework.config()->set(L"ShowTabLabel", L"FALSE");
    win32::sim::pump();
    EXPECT_EQ(Height(Button(101)), 60);
    m_framework.config()->unset(L"TabButtonText");
    win32::sim::pump();
    EXPECT_EQ(Height(Button(101)), 48);
}

TEST_F(TabPanelTest, AThemeChangeColoursTheButtonsAndTheBackgroundFollowsHighContrast) {
    MakeRail();
    AddTab(11);
    AddTab(12);
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::Dark);
    OQ::CVexaApp::GetCurrentSession()->SetAppValue(OQ::CVexaApp::HighContrastValue, 1);
    m_framework.config()->set(L"ThemeSchema", L"Dark");
    win32::sim::pump();
    const OQ::sim::ElementSnapshot label = OQ::sim::elements(vexaGetDlgItem(Button(12), 20197)).at(0);
    EXPECT_EQ(label.textColors.at(0), SkinColorUtils::GetThemeSkinColor(1));
    EXPECT_EQ(OQ::sim::elements(Button(12)).at(0).picture, 0U);
    OQ::CVexaApp::GetCurrentSession()->SetAppValue(OQ::CVexaApp::HighContrastValue, 0);
    m_framework.config()->set(L"ThemeSchema", L"Default");
    win32::sim::pump();
    EXPECT_EQ(OQ::sim::elements(Button(12)).at(0).picture, 22333U);
}

// A label or theme change that the framework reports from a worker, while the UI thread
// works the rail, reaches the rail only once the UI queue runs.
TEST_F(TabPanelTest, SettingsRaisedOnAWorkerReachTheRailOnTheUiThread) {
    MakeRail(false, false);
    SetRailHeight(400);
    AddTab(11);
    AddTab(12);
    QarnUnified::sim::raiseOnWorkerThread(
        [this] {
            m_framework.config()->set(L"TabButtonText", L"TRUE");
            m_framework.config()->set(L"ThemeSchema", L"Dark");
        },
        [this] { SetBadge(*m_rail, 12, 3); });
    EXPECT_EQ(Height(Button(11)), 48);
    win32::sim::pump();
    EXPECT_EQ(Height(Button(11)), 60);
    EXPECT_EQ(ShownTabs(), (std::vector<DWORD>{11, 12}));
}

}  // namespace
}  // namespace tabrailtest
