/*
 * Checks how window placements are saved and found again by name, how windows are registered under
 * a name, and how a rectangle is centred over another. ZizurHelpers writes the placements and the
 * manager from Zizur::GetInterface reads them, both working on the same stored state. The
 * simulation can preload that state, counts the saves and keeps a journal of the calls in order.
 * Centring is plain arithmetic on rectangles and runs without the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/pluginutils/pluginutilstest.h"
#include "pluginutils/sim.h"
#include "pluginutils/zizur.h"
#include "pluginutils/zizurhelpers.h"

namespace {

using pluginutils::IZizurWindowInfo;
using pluginutils::Zizur;
using pluginutils::ZizurHelpers;

// Gives a handle to compare and to print; no window stands behind it.
HWND Window(std::uintptr_t value) { return reinterpret_cast<HWND>(value); }

class ZizurTest : public PluginUtilsTest {};

TEST_F(ZizurTest, AFirstRunFindsNothingSaved) {
    const auto manager = Zizur::GetInterface();
    // Repeated calls give the same manager.
    EXPECT_EQ(manager, Zizur::GetInterface());
    EXPECT_FALSE(manager->loadWindowInfo(L"HubWindow"));
    EXPECT_FALSE(manager->hasSavedWindowInfo(L"HubWindow"));
    EXPECT_EQ(manager->getWindowInfo(L"HubWindow", L"HubWindow", 1), nullptr);
    EXPECT_FALSE(pluginutils::sim::savedWindowInfo(L"HubWindow"));
    // The questions put to the manager are recorded even when they find nothing; GetInterface and
    // the simulation's own savedWindowInfo leave no entry.
    EXPECT_EQ(pluginutils::sim::journal(), (std::vector<std::string>{
                                               "Zizur.loadWindowInfo(\"HubWindow\")",
                                               "Zizur.hasSavedWindowInfo(\"HubWindow\")",
                                               "Zizur.getWindowInfo(\"HubWindow\", \"HubWindow\", 1)",
                                           }));
}

TEST_F(ZizurTest, GivesBackEachSavedStateWithItsRectangle) {
    const IZizurWindowInfo::WindowState states[] = {IZizurWindowInfo::CLOSED, IZizurWindowInfo::RESTORED,
                                                    IZizurWindowInfo::MINIMIZED, IZizurWindowInfo::MAXIMIZED};
    const auto manager = Zizur::GetInterface();
    // Moves the rectangle by 100 for each state, so that a rectangle left over from the previous
    // save would be noticed.
    LONG offset = 0;
    for (const auto state : states) {
        const RECT rect{10 + offset, 20, 390 + offset, 655};
        ASSERT_TRUE(ZizurHelpers::saveWindowInfo(L"HubWindow", rect, state));
        EXPECT_TRUE(manager->hasSavedWindowInfo(L"HubWindow"));
        const auto info = manager->getWindowInfo(L"HubWindow", L"HubWindow", 1);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getWindowState(), state);
        EXPECT_EQ(info->getWindowRect().left, rect.left);
        EXPECT_EQ(info->getWindowRect().bottom, rect.bottom);
        offset += 100;
    }
    // Each save counts, although all four replaced the placement of the same name.
    EXPECT_EQ(pluginutils::sim::saveCount(L"HubWindow"), 4u);
    EXPECT_EQ(pluginutils::sim::saveCount(L"DockWindow"), 0u);
    // The fourth round has an offset of 300, hence 310 and 690; the state is written as its
    // number, 3 for MAXIMIZED.
    EXPECT_THAT(pluginutils::sim::journal(),
                ::testing::Contains("ZizurHelpers.saveWindowInfo(\"HubWindow\", {310, 20, 690, 655}, 3)"));
}

// A window on a monitor left of or above the primary one has negative coordinates.
TEST_F(ZizurTest, ASaveLeftOfThePrimaryMonitorIsRecordedWithItsSigns) {
    ZizurHelpers::saveWindowInfo(L"HubWindow", RECT{-1910, -40, -1530, 595}, IZizurWindowInfo::RESTORED);
    EXPECT_EQ(pluginutils::sim::journal(),
              (std::vector<std::string>{
                  "ZizurHelpers.saveWindowInfo(\"HubWindow\", {-1910, -40, -1530, 595}, 1)"}));
}

TEST_F(ZizurTest, AHandedOutInformationIsACopyOfThatMoment) {
    ZizurHelpers::saveWindowInfo(L"HubWindow", RECT{0, 0, 380, 635}, IZizurWindowInfo::RESTORED);
    // Taken before the second save, which changes the stored state to MINIMIZED but must leave
    // this object as it was.
    const auto before = Zizur::GetInterface()->getWindowInfo(L"HubWindow", L"HubWindow", 1);
    ZizurHelpers::saveWindowInfo(L"HubWindow", RECT{0, 0, 380, 635}, IZizurWindowInfo::MINIMIZED);
    EXPECT_EQ(before->getWindowState(), IZizurWindowInfo::RESTORED);
    // An empty name is refused.
    EXPECT_FALSE(ZizurHelpers::saveWindowInfo(L"", RECT{}, IZizurWindowInfo::RESTORED));
}

TEST_F(ZizurTest, APlacementOfAnEarlierRunIsFoundWithoutCountingAsASave) {
    pluginutils::sim::preloadWindowInfo(L"HubWindow", RECT{5, 6, 705, 806}, IZizurWindowInfo::MAXIMIZED);
    const auto manager = Zizur::GetInterface();
    EXPECT_TRUE(manager->loadWindowInfo(L"HubWindow"));
    // The other two arguments differ from those in the tests above, and the placement is still
    // found by the window's name.
    const auto info = manager->getWindowInfo(L"HubWindow", L"", 0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getWindowState(), IZizurWindowInfo::MAXIMIZED);
    // The preloaded placement can be read like a saved one, yet the count stays at 0, so a test
    // can tell what was saved during its own run.
    EXPECT_EQ(pluginutils::sim::saveCount(L"HubWindow"), 0u);
    EXPECT_EQ(pluginutils::sim::savedWindowInfo(L"HubWindow"),
              (pluginutils::sim::WindowPlacement{RECT{5, 6, 705, 806}, IZizurWindowInfo::MAXIMIZED}));
}

TEST_F(ZizurTest, KeepsOneWindowPerNameUntilUnregistered) {
    const auto manager = Zizur::GetInterface();
    EXPECT_TRUE(manager->registerWindow(L"HubWindow", Window(0x10010)));
    // The same name again: the new handle replaces the old one and the call still succeeds.
    EXPECT_TRUE(manager->registerWindow(L"HubWindow", Window(0x10020)));
    EXPECT_TRUE(manager->registerWindow(L"DockWindow", Window(0x10030)));
    // An empty name and a null window are both refused and leave no trace in the table below.
    EXPECT_FALSE(manager->registerWindow(L"", Window(0x10040)));
    EXPECT_FALSE(manager->registerWindow(L"Other", nullptr));
    EXPECT_EQ(
        pluginutils::sim::registeredWindows(),
        (std::map<std::wstring, HWND>{{L"DockWindow", Window(0x10030)}, {L"HubWindow", Window(0x10020)}}));

    EXPECT_TRUE(manager->unregisterWindow(L"HubWindow"));
    // The name is free already, so there is nothing left to remove and the answer is false.
    EXPECT_FALSE(manager->unregisterWindow(L"HubWindow"));
    EXPECT_EQ(pluginutils::sim::registeredWindows().count(L"HubWindow"), 0u);
    // The journal keeps the first registration although its handle was replaced later.
    EXPECT_EQ(pluginutils::sim::journal().front(), "Zizur.registerWindow(\"HubWindow\", 0x10010)");
}

}  // namespace

namespace {

TEST(ZizurCenteringTest, CentresTheRectangleOverTheParentKeepingItsSize) {
    struct Case {
        RECT parent;
        RECT rectangle;
        RECT centred;
    };
    const Case cases[] = {
        {RECT{0, 0, 400, 300}, RECT{10, 10, 210, 110}, RECT{100, 100, 300, 200}},
        // An odd pixel left over goes to the right and the bottom.
        {RECT{0, 0, 401, 301}, RECT{0, 0, 200, 100}, RECT{100, 100, 300, 200}},
        // Larger than the parent: it sticks out on both sides.
        {RECT{100, 100, 200, 200}, RECT{0, 0, 301, 151}, RECT{0, 75, 301, 226}},
        {RECT{-1910, -40, -1530, 595}, RECT{5, 5, 105, 55}, RECT{-1770, 252, -1670, 302}},
    };
    // The offset is half the difference in size. In the last case the widths give (380 - 100) / 2
    // = 140, so the left is -1910 + 140 = -1770. For the larger rectangle (100 - 301) / 2 is cut
    // towards zero to -100, so the left is 0; rounding down would give -1.
    for (const Case& c : cases) {
        // The rectangle is changed in place, so each case works on a copy.
        RECT moved = c.rectangle;
        ZizurHelpers::centerRectangle(c.parent, moved);
        EXPECT_EQ(std::tie(moved.left, moved.top, moved.right, moved.bottom),
                  std::tie(c.centred.left, c.centred.top, c.centred.right, c.centred.bottom));
    }
}

}  // namespace
