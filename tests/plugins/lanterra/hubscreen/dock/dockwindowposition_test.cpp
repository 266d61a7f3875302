// Where the docked window goes and stays: the configured places on the joined work
// areas, the saved and the older manual position, dragging round the corner, the
// display, DPI and power changes and the full-screen rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globalconstants.h"
#include "dockwindowtest.h"

namespace {

using docktest::DockWindowTest;
using docktest::kRightEdgePicture;
using docktest::kTopEdgePicture;
using docktest::Text;

struct PlaceCase {
    const wchar_t* value;
    const char* rect;  // the window, slid out
    UINT picture;      // the background's edge
};

class DockPlaceTest : public DockWindowTest, public ::testing::WithParamInterface<PlaceCase> {};

// On a 1920-wide work area; "TopRight" at 1617 is limited to 1530, where the window,
// 400 wide, meets the corner and turns to the right edge.
TEST_P(DockPlaceTest, TheConfiguredPlaceOnTheWorkArea) {
    Configure(ConfigKeys::DockedWindowPosition, GetParam().value);
    Make();
    EXPECT_EQ(Text(Rect()), GetParam().rect);
    EXPECT_EQ(EdgePicture(), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Places, DockPlaceTest,
                         ::testing::Values(PlaceCase{L"TopLeft", "234,-10,634,58", kTopEdgePicture},
                                           PlaceCase{L"TopCenter", "926,-10,1326,58", kTopEdgePicture},
                                           PlaceCase{L"topright", "1530,-10,1930,58", kRightEdgePicture},
                                           PlaceCase{L"RightTop", "1530,111,1930,179", kRightEdgePicture},
                                           PlaceCase{L"RightMiddle", "1530,486,1930,554", kRightEdgePicture},
                                           PlaceCase{L"RightBottom", "1530,860,1930,928", kRightEdgePicture},
                                           // Nothing saved, no fixed place: the default one.
                                           PlaceCase{L"", "926,-10,1326,58", kTopEdgePicture},
                                           PlaceCase{L"PositionUserDefinedTop", "926,-10,1326,58",
                                                     kTopEdgePicture}));

// A change of "DockedWindowPosition" (the hub window's alignment commands) reaches the
// dock from the UI queue and places it anew, from the monitor it lies on.
TEST_F(DockWindowTest, AnAlignmentChangePlacesTheDockAgain) {
    Make();
    Configure(ConfigKeys::DockedWindowPosition, L"RightMiddle");
    EXPECT_EQ(Text(Rect()), "926,-10,1326,58");
    win32::sim::pump();
    EXPECT_EQ(Text(Rect()), "1530,486,1930,554");
    EXPECT_EQ(Text(*Saved()), "1530,486,1930,554");
    EXPECT_EQ(EdgePicture(), kRightEdgePicture);
}

// Three monitors side by side with equal work-area tops, listed in any order, the hub on
// the right-hand one: the edge runs across all three.
TEST_F(DockWindowTest, OnARowOfScreensTheEdgeRunsAcrossAllOfThem) {
    win32::sim::setMonitors({
        {{3840, 0, 5760, 1080}, {3840, 0, 5760, 1040}, 96, false},
        {{1920, 0, 3840, 1080}, {1920, 0, 3840, 1040}, 96, false},
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true},
    });
    Configure(ConfigKeys::DockedWindowPosition, L"TopLeft");
    Make(4000, 100).DisplayWindow();
    EXPECT_EQ(Text(Rect()), "4074,-10,4474,58");  // the fraction of the hub's own work area
    Drag({20, 20}, {{94, 30}});
    Release();
    EXPECT_EQ(Text(Rect()), "74,-10,474,58");  // onto the first screen, along the one edge
}

TEST_F(DockWindowTest, AMonitorWithAnotherTopEndsTheEdge) {
    win32::sim::setMonitors({
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true},
        {{1920, 200, 3840, 1280}, {1920, 200, 3840, 1240}, 96, false},
    });
    Displayed();
    Drag({20, 20}, {{3000, 30}});
    EXPECT_EQ(Text(Rect()), "1530,-10,1930,58");
    EXPECT_EQ(EdgePicture(), kRightEdgePicture);
    Release();
}

// A drag along the top edge turns the corner at its right end and goes down the right
// edge; up past the top it turns back.
TEST_F(DockWindowTest, DraggingTurnsTheCornerAndBack) {
    Displayed();
    Drag({20, 20}, {{1000, 30}});
    EXPECT_EQ(Text(Rect()), "980,-10,1380,58");
    win32::sim::moveMouse({1900, 30});
    EXPECT_EQ(Text(Rect()), "1530,-10,1930,58");
    EXPECT_EQ(EdgePicture(), kRightEdgePicture);
    win32::sim::moveMouse({1900, 500});
    EXPECT_EQ(Text(Rect()), "1530,480,1930,548");
    win32::sim::moveMouse({1900, 2000});
    EXPECT_EQ(Text(Rect()), "1530,982,1930,1050");
    win32::sim::moveMouse({1000, -300});
    EXPECT_EQ(Text(Rect()), "1530,-10,1930,58");
    EXPECT_EQ(EdgePicture(), kTopEdgePicture);
    win32::sim::moveMouse({300, 30});
    EXPECT_EQ(Text(Rect()), "280,-10,680,58");
    Release();
    EXPECT_EQ(Text(*Saved()), "280,-10,680,58");
    EXPECT_EQ(Setting(ConfigKeys::DockedWindowPosition), L"PositionUserDefinedTop");
    win32::sim::pump();
    EXPECT_EQ(Text(Rect()), "280,-10,680,58");
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DockWindowTest, ADragEndingOnTheRightEdgeMakesThePlaceTheUsersThere) {
    Displayed();
    Drag({20, 20}, {{1900, 30}, {1900, 400}});
    Release();
    EXPECT_EQ(Setting(ConfigKeys::DockedWindowPosition), L"PositionUserDefinedRight");
    win32::sim::pump();
    EXPECT_EQ(Text(Rect()), "1530,380,1930,448");
}

// Back where it started, the dock writes nothing.
TEST_F(DockWindowTest, ADragEndingAtTheSavedPositionWritesNothing) {
    Displayed();
    const std::size_t saves = pluginutils::sim::saveCount(L"DockWindow");
    Drag({20, 20}, {{1200, 30}, {946, 10}});
    Release();
    EXPECT_EQ(pluginutils::sim::saveCount(L"DockWindow"), saves);
    EXPECT_FALSE(m_framework.config()->getConfigValue(ConfigKeys::DockedWindowPosition)->isDefined());
}

// The older manual position, a percentage of the primary work area, is saved once and
// its key cleared.
TEST_F(DockWindowTest, AManualPositionIsSavedAndItsKeyCleared) {
    Configure(ConfigKeys::DockedWindowManualPosition, L"50");
    Make();
    EXPECT_EQ(Text(*Saved()), "760,0,1160,68");
    EXPECT_EQ(Text(Rect()), "760,-10,1160,58");
    EXPECT_EQ(Setting(ConfigKeys::DockedWindowManualPosition), L"");
    EXPECT_EQ(pluginutils::sim::saveCount(L"DockWindow"), 2u);  // the migration and the placing
}

TEST_F(DockWindowTest, AUserPlaceIsTheSavedOneOnItsEdgeLine) {
    pluginutils::sim::preloadWindowInfo(L"DockWindow", {500, 300, 900, 368},
                                        pluginutils::IZizurWindowInfo::RESTORED);
    Configure(ConfigKeys::DockedWindowPosition, L"PositionUserDefinedTop");
    Make();
    EXPECT_EQ(Text(Rect()), "500,-10,900,58");
    Configure(ConfigKeys::DockedWindowPosition, L"PositionUserDefinedRight");
    win32::sim::pump();
    EXPECT_EQ(Text(Rect()), "1530,-10,1930,58");  // the saved top, on the right edge's line
}

// A DPI change during a drag leaves the window to the drag and puts the pointer on the
// suggested rectangle's bottom edge, at the end the drag was heading for.
TEST_F(DockWindowTest, ADpiChangeDuringADragMovesThePointer) {
    Displayed();
    Drag({20, 20}, {{1000, 30}, {1100, 30}});
    win32::sim::sendDpiChanged(Window(), 144, RECT{1080, -15, 1680, 87});
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 1680);
    EXPECT_EQ(cursor.y, 87);
    EXPECT_TRUE(Logged(L"OnDpiChanged new dpi = 144 old dpi = 96 mMouseCaptured = true"));
    win32::sim::moveMouse({900, 30});
    win32::sim::sendDpiChanged(Window(), 96, RECT{870, -10, 1270, 58});
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 870);
    Release();
}

// Outside a drag the dock slides out, and its slide runs between the widths of the new DPI.
TEST_F(DockWindowTest, ADpiChangeSlidesTheDockOutAtItsNewWidths) {
    Displayed();
    LetItSlideIn();
    win32::sim::sendDpiChanged(Window(), 144, RECT{926, -15, 1028, 87});
    EXPECT_TRUE(Logged(L"OnDpiChanged new dpi = 144 old dpi = 96 mMouseCaptured = false"));
    win32::sim::advance(200);
    EXPECT_EQ(Width(), 600);
    PointAtTheDock();
    PointAway();
    LetItSlideIn();
    EXPECT_EQ(Width(), 102);
}

// A suspend puts the dock, slid out, into the screen's corner; the resume takes it back.
TEST_F(DockWindowTest, SuspendAndResume) {
    Displayed();
    LetItSlideIn();
    const RECT before = Rect();
    win32::sim::broadcastMessage(WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    EXPECT_EQ(Rect().left, 0);
    EXPECT_EQ(Rect().top, -10);
    EXPECT_TRUE(Logged(L"OnPowerChanged wParam = 4 lParam = 0"));
    win32::sim::advance(130);
    EXPECT_EQ(Width(), 400);
    win32::sim::broadcastMessage(WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0);
    EXPECT_EQ(Rect().left, before.left);
    EXPECT_EQ(Rect().top, before.top);

    win32::sim::clearJournal();
    win32::sim::broadcastMessage(WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);  // nothing kept now
    win32::sim::broadcastMessage(WM_POWERBROADCAST, 10, 0);                      // another event
    for (const win32::sim::JournalEntry& entry : win32::sim::journal()) {
        EXPECT_NE(entry.function, "SetWindowPos") << entry.text();
    }
    win32::sim::broadcastMessage(WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    win32::sim::broadcastMessage(WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
    EXPECT_EQ(Rect().left, before.left);
}

// New monitors: the dock goes back to its saved position on them and stays on top.
TEST_F(DockWindowTest, ADisplayChangeTakesTheSavedPositionOnTheNewMonitors) {
    Displayed();
    win32::sim::setMonitors({{{0, 0, 1280, 720}, {0, 0, 1280, 680}, 96, true}});
    // The saved 926 lies beyond the smaller span: the dock ends at its corner.
    EXPECT_EQ(Text(Rect()), "890,-10,1290,58");
    EXPECT_TRUE(Logged(L"DockWindow::OnDisplayChanged - Display resolution changed"));
}

struct BroadcastStep {
    const wchar_t* text;
    bool visible;
};

class DockFullScreenTest : public DockWindowTest,
                           public ::testing::WithParamInterface<std::vector<BroadcastStep>> {};

// The broadcasts of full-screen windows, one after the other: the dock is hidden while an
// announced window covers it and back when none does.
TEST_P(DockFullScreenTest, TheDockHidesWhileAnAnnouncedWindowCoversIt) {
    Displayed();
    for (const BroadcastStep& step : GetParam()) {
        m_dock->OnFullScreenBroadcast(step.text);
        EXPECT_EQ(Visible(), step.visible) << std::wstring(step.text).size();
        EXPECT_TRUE(m_dock->IsShown());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Broadcasts, DockFullScreenTest,
    ::testing::Values(
        std::vector<BroadcastStep>{{L"occupyFullScreen,7,true,0,0,1920,1080", false},
                                   {L"occupyFullScreen,7,false", false},  // 3 fields: ignored
                                   {L"occupyFullScreen,7,false,0,0,0,0", true}},
        std::vector<BroadcastStep>{{L"occupyFullScreen,8,false,0,0,0,0", true},  // never announced
                                   {L"otherTag,7,true,0,0,1920,1080", true},
                                   {L"occupyFullScreen,7,true,0,300,1920,1080", true}},  // misses the dock
        std::vector<BroadcastStep>{{L"occupyFullScreen,7,true,0,0,1920,1080", false},
                                   // moved off the dock: a miss never clears the mode
                                   {L"occupyFullScreen,7,true,2000,0,3000,1080", false},
                                   {L"occupyFullScreen,7,false,0,0,0,0", true}},
        std::vector<BroadcastStep>{{L"occupyFullScreen,7,true,0,0,1920,1080", false},
                                   {L"occupyFullScreen,9,true,900,0,1000,20", false},
                                   {L"occupyFullScreen,7,false,0,0,0,0", false},  // 9 still covers it
                                   {L"occupyFullScreen,9,false,0,0,0,0", true}}));

TEST_F(DockWindowTest, AFullScreenWindowKeepsAHiddenDockHiddenAndItComesBackOnlyWhenShown) {
    Make();
    m_dock->OnFullScreenBroadcast(L"occupyFullScreen,7,true,0,0,1920,1080");
    m_dock->OnFullScreenBroadcast(L"occupyFullScreen,7,false,0,0,0,0");
    EXPECT_FALSE(Visible());
    m_dock->Show();
    m_dock->OnFullScreenBroadcast(L"occupyFullScreen,7,true,0,0,1920,1080");
    m_dock->Show();
    EXPECT_FALSE(Visible());
    EXPECT_TRUE(Logged(L"DockedWindowState: fullDockWindowShown [1] FullScreenMode [1] "));
}

}  // namespace
