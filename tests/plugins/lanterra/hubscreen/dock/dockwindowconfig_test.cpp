// A change of "DockedWindowPosition" that the framework raises on a thread of its own
// reaches the docked window on the UI thread, and nothing once the dock is gone.

#include <gtest/gtest.h>

#include "common/globalconstants.h"
#include "dockwindowtest.h"

namespace {

using docktest::DockWindowTest;
using docktest::Text;

TEST_F(DockWindowTest, APositionChangeFromAWorkerPlacesTheDockOnTheUiThread) {
    Displayed();
    QarnUnified::sim::raiseOnWorkerThread(
        [this] { m_framework.config()->set(ConfigKeys::DockedWindowPosition, L"RightBottom"); },
        [this] { m_dock->OnFullScreenBroadcast(L"occupyFullScreen,3,true,2000,0,2100,10"); });
    EXPECT_EQ(Text(Rect()), "926,-10,1326,58");
    win32::sim::pump();
    EXPECT_EQ(Text(Rect()), "1530,860,1930,928");
}

TEST_F(DockWindowTest, APositionChangeAfterTheDockWentDoesNothing) {
    Displayed();
    QarnUnified::sim::raiseOnWorkerThread(
        [this] { m_framework.config()->set(ConfigKeys::DockedWindowPosition, L"TopLeft"); });
    DestroyWindow(Window());
    m_dock.reset();
    win32::sim::pump();
    EXPECT_EQ(Saved()->left, 926);
}

}  // namespace
