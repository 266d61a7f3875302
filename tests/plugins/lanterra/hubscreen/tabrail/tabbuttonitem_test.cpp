// The rail's buttons: their badges, labels and the parts' places for the label setting
// and the theme, checks and the trace of a click, and the keys on a tab button and on
// "More".

#include <algorithm>
#include <string>

#include "hubscreen/tabrail/morebuttonitem.h"
#include "hubscreen/tabrail/normalbuttonitem.h"
#include "oq/skincolorutils.h"
#include "pluginutils/sim.h"
#include "tabrailtest.h"
#include "win32/input.h"

namespace tabrailtest {
namespace {

constexpr int kBadge = 22258;
constexpr int kBadgeNumber = 20195;
constexpr int kIcon = 20815;
constexpr int kTextIcon = 24001;

OQ::sim::ElementSnapshot Part(HVEXAWND button, int id) { return OQ::sim::elements(vexaGetDlgItem(button, id)).at(0); }

std::size_t LoggedLines(const host::sim::SimHost& host, const std::wstring& text) {
    return static_cast<std::size_t>(std::count_if(host.logLines().begin(), host.logLines().end(),
                                                  [&text](const auto& line) { return line.text.find(text) != std::wstring::npos; }));
}

struct BadgeCase {
    const char* name;
    INT count;
    bool shown;
    UINT picture;
    std::wstring number;
};

class TabBadgeTest : public TabRailTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(TabBadgeTest, TheBadgeShowsItsPictureAndNumberForTheCount) {
    const BadgeCase& c = GetParam();
    MakeRail();
    AddTab(101);
    ButtonItem(101).SetBadge(7);
    ButtonItem(101).SetBadge(c.count);
    const OQ::sim::ElementSnapshot badge = Part(Button(101), kBadge);
    const OQ::sim::ElementSnapshot number = Part(Button(101), kBadgeNumber);
    EXPECT_EQ(badge.visible, c.shown);
    EXPECT_EQ(number.visible, c.shown);
    EXPECT_EQ(badge.forePicture, c.picture);
    EXPECT_EQ(number.text, c.number);
}

INSTANTIATE_TEST_SUITE_P(Counts, TabBadgeTest,
                         ::testing::Values(BadgeCase{"NinetyNine", 99, true, 22256, L"99"},
                                           BadgeCase{"HundredIsNinetyNinePlus", 100, true, 22257, L"99+"},
                                           // 0 hides both; the picture of the count before stays.
                                           BadgeCase{"ZeroHides", 0, false, 22256, L"7"},
                                           BadgeCase{"NegativeShowsThePictureWithoutNumber", -5, true, 22256, L""}),
                         [](const ::testing::TestParamInfo<BadgeCase>& param) { return std::string(param.param.name); });

class TabButtonItemTest : public TabRailTest {};

// The label: 60 for a line, 74 for two, 48 without; the parts move with it.
TEST_F(TabButtonItemTest, TheLabelSetsTheButtonsHeightAndTheParts) {
    MakeRail();
    AddTab(101, {L"Chat"});
    AddTab(102, {L"Meeting notes and files"});
    EXPECT_EQ(Height(Button(101)), 60);
    EXPECT_EQ(Height(Button(102)), 74);
    EXPECT_EQ(Height(vexaGetDlgItem(Button(102), 20810)), 28);
    EXPECT_EQ(vexaGetWindowText(vexaGetDlgItem(Button(101), 20197)), L"Chat");
    ButtonItem(101).ShowLabel(false);
    EXPECT_EQ(Height(Button(101)), 48);
    EXPECT_FALSE(Part(Button(101), 20810).visible);
    VEXARECTF button;
    vexaGetWindowRect(Button(101), &button);
    EXPECT_EQ(Part(Button(101), kBadge).rect.top - button.top, 7);
    EXPECT_EQ(OQ::sim::elements(Button(101)).at(0).padding[1], 12.0F);
}

struct PlaceCase {
    const char* name;
    bool distinct;
    bool labels;
    float paddingLeft;
    float badgeX;
    float textIconX;
    float iconX;
};

class TabPartsTest : public TabRailTest, public ::testing::WithParamInterface<PlaceCase> {};

// In the distinct theme with labels the parts stand further right.
TEST_P(TabPartsTest, ThePartsStandWhereTheLabelSettingAndTheThemePutThem) {
    const PlaceCase& c = GetParam();
    SkinColorUtils::SetCurrentTheme(c.distinct ? SkinColorUtils::Distinct : SkinColorUtils::Default);
    MakeRail(false, c.labels);
    AddTab(101, {L"Chat", false, false, L"file:///nowhere/chat.png"});
    vexaSendMessage(vexaGetDlgItem(Button(101), kTextIcon), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"3"));
    ButtonItem(101).SetIconImage(nullptr);
    ButtonItem(101).ApplyLabelLayout(c.labels);
    VEXARECTF button;
    vexaGetWindowRect(Button(101), &button);
    EXPECT_EQ(OQ::sim::elements(Button(101)).at(0).padding[0], c.paddingLeft);
    EXPECT_EQ(Part(Button(101), kBadge).rect.left - button.left, c.badgeX);
    EXPECT_EQ(Part(Button(101), kTextIcon).rect.left - button.left, c.textIconX);
    EXPECT_EQ(Part(Button(101), kIcon).rect.left - button.left, c.iconX);
}

INSTANTIATE_TEST_SUITE_P(Looks, TabPartsTest,
                         ::testing::Values(PlaceCase{"DistinctWithLabels", true, true, 33, 44, 35.5F, 34},
                                           PlaceCase{"DistinctWithoutLabels", true, false, 23, 34, 25.5F, 24},
                                           PlaceCase{"DefaultWithLabels", false, true, 23, 34, 25.5F, 24}),
                         [](const ::testing::TestParamInfo<PlaceCase>& param) { return std::string(param.param.name); });

// Checking the checked button again selects again without a second trace line; being
// unchecked ends that. (The first tab's own check is traced too.)
TEST_F(TabButtonItemTest, ACheckAgainSelectsAgainWithoutASecondTraceLine) {
    MakeRail();
    AddTab(101);
    AddTab(102);
    OQ::sim::click(Button(102));
    OQ::sim::click(Button(102));
    EXPECT_EQ(LoggedLines(m_host, L"Tab clicked"), 2U);
    EXPECT_EQ(HostCalls("IHubHost.OnTabActivated").size(), 2U);
    OQ::sim::click(Button(101));
    EXPECT_EQ(Checked(Button(102)), BST_UNCHECKED);
    OQ::sim::click(Button(102));
    EXPECT_EQ(LoggedLines(m_host, L"Tab clicked"), 4U);
}

TEST_F(TabButtonItemTest, TheSelectedLookAndTheNormalOne) {
    MakeRail();
    AddTab(101);
    AddTab(102);
    EXPECT_EQ(Part(Button(101), 20197).textColors.at(0), SkinColorUtils::GetThemeSkinColor(0));
    EXPECT_EQ(Part(Button(101), kTextIcon).textColors.at(0), SkinColorUtils::GetThemeSkinColor(3));
    EXPECT_EQ(Part(Button(102), 20197).textColors.at(0), SkinColorUtils::GetThemeSkinColor(1));
    EXPECT_EQ(Part(Button(102), kTextIcon).textColors.at(0), SkinColorUtils::GetThemeSkinColor(2));
}

struct KeyCase {
    const char* name;
    UINT key;
    DWORD onTab;
    bool handled;
    const char* focus;  // "content", "More", or the tab whose button keeps or gets it
    bool traced;        // the trace line "no element found." is written
};

class TabKeyTest : public TabRailTest, public ::testing::WithParamInterface<KeyCase> {};

// Seven tabs in a rail 400 high: 101 to 105 shown, 106 and 107 behind "More".
TEST_P(TabKeyTest, AKeyOnATabButton) {
    const KeyCase& c = GetParam();
    MakeRail();
    SetRailHeight(400);
    for (DWORD tab = 101; tab <= 107; ++tab) {
        AddTab(tab);
    }
    OQ::CVexaApp::GetCurrentSession()->SetFocus(Button(c.onTab));
    BOOL handled = FALSE;
    static_cast<NormalButtonItem&>(ButtonItem(c.onTab)).OnKeyDown(WM_KEYDOWN, c.key, handled);
    EXPECT_EQ(handled != FALSE, c.handled);
    const HVEXAWND focus = OQ::CVexaApp::GetCurrentSession()->GetFocus();
    const std::string expected = c.focus;
    if (expected == "content") {
        EXPECT_EQ(focus, Tab(c.onTab)->m_content);
    } else if (expected == "More") {
        EXPECT_EQ(focus, More());
        EXPECT_TRUE(TabStop(More()));
        EXPECT_EQ(Checked(More()), BST_CHECKED);
        EXPECT_TRUE(ButtonItem(m_rail->GetMoreTabId()).IsSelected());
        EXPECT_EQ(Checked(Button(101)), BST_UNCHECKED);
        EXPECT_FALSE(ButtonItem(101).IsSelected());
        EXPECT_TRUE(Visible(Tab(101)->m_content));
    } else {
        EXPECT_EQ(focus, Button(static_cast<DWORD>(std::stoul(expected))));
    }
    // Every key that the arrows' step leaves is traced, Tab, Enter and space included.
    EXPECT_EQ(LoggedLines(m_host, L"no element found."), c.traced ? 1U : 0U);
    EXPECT_EQ(m_rail->GetSelectedTabId(), 101U);
}

INSTANTIATE_TEST_SUITE_P(Keys, TabKeyTest,
                         ::testing::Values(KeyCase{"EnterIntoTheContent", VK_RETURN, 101, true, "content", true},
                                           KeyCase{"SpaceIntoTheContent", VK_SPACE, 101, true, "content", true},
                                           // The library moves among the tab buttons itself.
                                           KeyCase{"DownToTheNextTabIsTheLibrarys", VK_DOWN, 101, false, "101", false},
                                           KeyCase{"UpOnTheFirstIsSwallowed", VK_UP, 101, true, "101", true},
                                           KeyCase{"DownOnTheLastShownGoesToMore", VK_DOWN, 105, true, "More", false},
                                           KeyCase{"LettersAreSwallowed", 'A', 101, true, "101", true},
                                           KeyCase{"TabIsPassedOn", VK_TAB, 101, false, "101", true}),
                         [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

// Through the library: Down on a tab button moves to the next one and selects it; from
// "More" an arrow checks the shown tab before it.
TEST_F(TabButtonItemTest, TheArrowsMoveAmongTheButtons) {
    MakeRail();
    SetRailHeight(400);
    for (DWORD tab = 101; tab <= 107; ++tab) {
        AddTab(tab);
    }
    OQ::CVexaApp::GetCurrentSession()->SetFocus(Button(101));
    vexaSendMessage(Button(101), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), Button(102));
    EXPECT_EQ(m_rail->GetSelectedTabId(), 102U);
    EXPECT_EQ(vexaSendMessage(More(), WM_KEYDOWN, VK_UP, 0), 1);
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), Button(105));
    EXPECT_EQ(m_rail->GetSelectedTabId(), 105U);
    EXPECT_EQ(vexaSendMessage(More(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(vexaSendMessage(More(), WM_GETDLGCODE, 0, 0), 0x2040);
}

// Enter on a second-pane-only tab of the wide layout goes into its right-panel content
// and asks the meeting panel for the focus.
TEST_F(TabButtonItemTest, EnterOnASecondPaneOnlyTabRunsTheMeetingPanelCommand) {
    MakeRail(true);
    AddTab(101);
    AddTab(102, {L"Meeting", false, true});
    OQ::sim::click(Button(102));
    vexaSendMessage(Button(102), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), Tab(102)->m_secondContent);
    win32::sim::pump();
    const auto runs = pluginutils::sim::commandRuns();
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [](const pluginutils::sim::CommandRun& run) {
        return run.name == "MeetingPanelFocusCommand" && run.hasContext && !run.contextFlag;
    }));
}

}  // namespace
}  // namespace tabrailtest
