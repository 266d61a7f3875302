// The "More" menu: the hidden tabs' entries with their texts and item bitmaps (badge
// number, tick or the menu's check mark), where it opens, and what choosing or
// dismissing it selects.

#include <algorithm>
#include <string>
#include <vector>

#include "hubscreen/tabrail/moremenucontroller.h"
#include "quelvoutils/sim.h"
#include "tabrailtest.h"
#include "win32/gdisim.h"
#include "win32/menusim.h"
#include "win32/monitor.h"
#include "win32/sim.h"

namespace tabrailtest {
namespace {

constexpr DWORD kTopBitTab = 0x80000001;

class MoreMenuTest : public TabRailTest {
protected:
    // Seven tabs in a rail 400 high: 101 to 105 shown; 106, 107 and the last one behind
    // "More".
    void SetUp() override {
        TabRailTest::SetUp();
        MakeRail();
        SetRailHeight(400);
        for (DWORD tab = 101; tab <= 105; ++tab) {
            AddTab(tab);
        }
        AddTab(106, {L"abcdefghijklmnopqrstuvwxy"});
        AddTab(107, {L"R&D"});
        AddTab(kTopBitTab, {L""});
    }

    // Opens the menu as a click on "More" does; the user does what the script says.
    win32::sim::ShownPopupMenu Open(win32::sim::PopupMenuScript script = {}) {
        win32::sim::scriptPopupMenu(std::move(script));
        EXPECT_TRUE(OQ::sim::click(More()));
        const std::vector<win32::sim::ShownPopupMenu> shown = win32::sim::shownPopupMenus();
        EXPECT_FALSE(shown.empty());
        return shown.empty() ? win32::sim::ShownPopupMenu{} : shown.back();
    }
    static std::vector<win32::sim::MenuItemSnapshot> Items(HMENU menu) { return win32::sim::menu(menu)->items; }
    static win32::sim::BitmapSnapshot Bitmap(const win32::sim::MenuItemSnapshot& item) {
        return win32::sim::bitmap(item.bitmap).value_or(win32::sim::BitmapSnapshot{});
    }
    static win32::sim::PopupMenuScript Choose(const std::wstring& text) {
        win32::sim::PopupMenuScript script;
        script.text = text;
        return script;
    }
};

TEST_F(MoreMenuTest, TheHiddenTabsAreTheEntriesWithTheirTexts) {
    const win32::sim::ShownPopupMenu shown = Open();
    std::vector<std::wstring> texts;
    for (const auto& item : Items(shown.menu)) {
        texts.push_back(item.text);
        EXPECT_EQ(item.type & MFT_BITMAP, MFT_BITMAP);
    }
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"abcdefghijklmnopqrst...", L"R&&D", L"Custom Tab"}));
    EXPECT_EQ(shown.flags, TPM_RETURNCMD | TPM_NONOTIFY);
}

// The item bitmap: the tick area (16) at the left, a gap of 7, the badge (20 by 16) with
// the plain number; transparent wherever nothing is drawn.
TEST_F(MoreMenuTest, TheItemBitmapShowsTheBadgeNumberAsAPlainNumber) {
    Tab(106)->m_badgeCount = 150;
    Tab(107)->m_badgeCount = -3;
    const std::vector<win32::sim::MenuItemSnapshot> items = Items(Open().menu);
    const win32::sim::BitmapSnapshot badged = Bitmap(items[0]);
    EXPECT_EQ(badged.width, 43);
    EXPECT_EQ(badged.height, 16);
    ASSERT_EQ(badged.texts.size(), 1U);
    EXPECT_EQ(badged.texts[0].text, L"150");
    EXPECT_EQ(badged.texts[0].rect.left, 21);
    EXPECT_EQ(badged.texts[0].face, L"Segoe UI");
    EXPECT_EQ(badged.texts[0].color, 0xFFFFFFU);
    EXPECT_EQ(badged.texts[0].format, 0x80025U);
    ASSERT_EQ(badged.blends.size(), 1U);
    EXPECT_EQ(badged.blends[0].destination.left, 21);
    EXPECT_EQ(badged.pixels[0], 0U);
    EXPECT_EQ(badged.pixels[21], 0xFF808080U);
    // A count of 0 or below draws no badge.
    const win32::sim::BitmapSnapshot plain = Bitmap(items[1]);
    EXPECT_TRUE(plain.texts.empty());
    EXPECT_TRUE(plain.blends.empty());
    EXPECT_TRUE(std::all_of(plain.pixels.begin(), plain.pixels.end(), [](DWORD pixel) { return pixel == 0; }));
}

struct MarkCase {
    const char* name;
    bool perMonitorDpi;
    bool checked;  // the menu's own check mark
    bool tick;     // the tick drawn into the bitmap
};

class MoreMenuMarkTest : public MoreMenuTest, public ::testing::WithParamInterface<MarkCase> {};

// The tab chosen last is the selected entry the next time: marked by the menu's check
// when the process knows each monitor's DPI, by the tick in its bitmap otherwise.
TEST_P(MoreMenuMarkTest, TheSelectedEntryHasATickOrTheCheckMark) {
    quelvoutils::sim::setPerMonitorDpi(GetParam().perMonitorDpi);
    Open(Choose(L"R&D"));
    EXPECT_EQ(m_rail->GetSelectedTabId(), 107U);
    const std::vector<win32::sim::MenuItemSnapshot> items = Items(Open().menu);
    EXPECT_EQ((items[1].state & MFS_CHECKED) != 0, GetParam().checked);
    const win32::sim::BitmapSnapshot bitmap = Bitmap(items[1]);
    const bool tickDrawn = std::any_of(bitmap.blends.begin(), bitmap.blends.end(),
                                       [](const win32::sim::GdiBlend& blend) { return blend.destination.left == 0; });
    EXPECT_EQ(tickDrawn, GetParam().tick);
    EXPECT_EQ(items[0].state & MFS_CHECKED, 0U);
}

INSTANTIATE_TEST_SUITE_P(Dpi, MoreMenuMarkTest,
                         ::testing::Values(MarkCase{"TickWithoutPerMonitorDpi", false, false, true},
                                           MarkCase{"CheckWithPerMonitorDpi", true, true, false}),
                         [](const ::testing::TestParamInfo<MarkCase>& param) { return std::string(param.param.name); });

// Choosing selects the tab with a host notice; "More" then carries the check, the look and
// the tab stop. A tab id with the top bit set is chosen like any other.
TEST_F(MoreMenuTest, ChoosingSelectsTheTabAndATopBitIdToo) {
    Open(Choose(L"Custom Tab"));
    EXPECT_EQ(m_rail->GetSelectedTabId(), kTopBitTab);
    EXPECT_EQ(HostCalls("IHubHost.OnTabActivated"),
              (std::vector<std::string>{"IHubHost.OnTabActivated(2147483649, 7)"}));
    EXPECT_TRUE(TabStop(More()));
    EXPECT_EQ(Checked(More()), BST_CHECKED);
    EXPECT_TRUE(Visible(Tab(kTopBitTab)->m_content));
}

TEST_F(MoreMenuTest, DismissingSelectsNothing) {
    Open();
    EXPECT_EQ(m_rail->GetSelectedTabId(), 101U);
    EXPECT_TRUE(HostCalls("IHubHost.OnTab").empty());
}

// A tab removed while the menu is open is not selected when chosen.
TEST_F(MoreMenuTest, ATabGoneWhileTheMenuIsOpenIsNotSelected) {
    win32::sim::PopupMenuScript script = Choose(L"R&D");
    script.whileOpen = [this](HMENU) { m_rail->RemoveTab(107); };
    Open(std::move(script));
    EXPECT_EQ(m_rail->GetSelectedTabId(), 101U);
}

// The menu opens at the centre of "More"; a point off every monitor is pulled into the
// nearest work area horizontally, its height kept.
TEST_F(MoreMenuTest, TheMenuOpensAtTheCentreOfMorePulledOntoTheScreen) {
    const HWND hub = m_hub.m_hWnd;
    SetWindowPos(hub, nullptr, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    win32::sim::pump();
    VEXARECTF more;
    vexaGetWindowRect(More(), &more);
    const POINT centre{100 + static_cast<LONG>(more.left + (more.right - more.left) / 2),
                       50 + static_cast<LONG>(more.top + (more.bottom - more.top) / 2)};
    EXPECT_EQ(Open().point.x, centre.x);
    EXPECT_EQ(win32::sim::shownPopupMenus().back().point.y, centre.y);
    SetWindowPos(hub, nullptr, -2000, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const win32::sim::ShownPopupMenu off = Open();
    EXPECT_EQ(off.point.x, 0);
    EXPECT_EQ(off.point.y, centre.y);
}

struct ClampCase {
    const char* name;
    POINT point;
    LONG x;
};

class ClampToWorkAreaTest : public SimDesktopTest, public ::testing::WithParamInterface<ClampCase> {};

// One monitor of 1920 by 1080, its work area 1920 by 1040.
TEST_P(ClampToWorkAreaTest, OnlyAPointOffEveryMonitorIsPulledIn) {
    EXPECT_EQ(MoreMenuController::ClampToWorkArea(GetParam().point.x, GetParam().point.y), GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(Points, ClampToWorkAreaTest,
                         ::testing::Values(ClampCase{"OnTheMonitor", {500, 500}, 500},
                                           ClampCase{"LeftOfIt", {-300, 500}, 0},
                                           ClampCase{"RightOfIt", {2500, 500}, 1920},
                                           ClampCase{"BelowIt", {700, 2000}, 700}),
                         [](const ::testing::TestParamInfo<ClampCase>& param) { return std::string(param.param.name); });

// Each showing makes the menu anew: the bitmaps of the one before are deleted, and the
// rail's going takes the last ones.
TEST_F(MoreMenuTest, EachShowingDeletesTheBitmapsOfTheOneBefore) {
    Open();
    const std::size_t afterOne = win32::sim::liveGdiObjects().bitmaps;
    Open();
    EXPECT_EQ(win32::sim::liveGdiObjects().bitmaps, afterOne);
    EXPECT_EQ(win32::sim::liveGdiObjects().deviceContexts, 0U);
    m_view->DestroyView();
    m_view.reset();
    m_rail.reset();
    EXPECT_EQ(win32::sim::liveGdiObjects().bitmaps, 0U);
    EXPECT_EQ(win32::sim::liveGdiObjects().fonts, 0U);
    EXPECT_EQ(OQ::sim::liveImages(), 0U);
}

}  // namespace
}  // namespace tabrailtest
