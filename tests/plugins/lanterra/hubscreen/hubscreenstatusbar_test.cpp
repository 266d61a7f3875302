// The status-bar panes of the hub screen: which shows in the left area by priority, the
// right area's, the status pane's text and spinner, and what the host and the automation
// trace hear.

#include "hubscreenviewtest.h"
#include "quelvoutils/sim.h"

namespace hubscreentest {
namespace {

constexpr int kLeftArea = 20159;
constexpr int kRightArea = 22377;

class HubScreenStatusBarTest : public HubScreenViewTest {
protected:
    void SetUp() override {
        HubScreenViewTest::SetUp();
        ReadyView(false);
        m_host.clearJournal();
    }

    // The panes' windows of an area, in the order they were made.
    std::vector<HVEXAWND> Panes(int area) const {
        std::vector<HVEXAWND> panes;
        for (const OQ::sim::ElementSnapshot& element : OQ::sim::elements(Item(area))) {
            if (element.parent == Item(area)) {
                panes.push_back(element.handle);
            }
        }
        return panes;
    }

    // Which of an area's panes show, in the order they were made.
    std::vector<bool> ShownPanes(int area) const {
        std::vector<bool> shown;
        for (const HVEXAWND pane : Panes(area)) {
            shown.push_back(OQ::sim::elements(pane).at(0).visible);
        }
        return shown;
    }
};

TEST_F(HubScreenStatusBarTest, TheLeftAreaShowsItsSmallestPriorityAndTheLastOfATieAndWalksBackOnRemoval) {
    m_view->AddStatusBarPane(1, false, 5);
    m_view->AddStatusBarPane(2, false, 2);
    m_view->AddStatusBarPane(3, false, 2);
    EXPECT_EQ(ShownPanes(kLeftArea), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(Shown(kLeftArea));
    EXPECT_FALSE(Shown(kRightArea));
    m_view->RemoveStatusBarPane(3);
    EXPECT_EQ(ShownPanes(kLeftArea), (std::vector<bool>{false, true}));
    m_view->RemoveStatusBarPane(2);
    EXPECT_EQ(ShownPanes(kLeftArea), (std::vector<bool>{true}));
    m_view->RemoveStatusBarPane(7);  // unknown: nothing
    EXPECT_EQ(ShownPanes(kLeftArea), (std::vector<bool>{true}));
    m_view->RemoveStatusBarPane(1);
    EXPECT_TRUE(Panes(kLeftArea).empty());
    EXPECT_FALSE(Shown(kLeftArea));
}

// Priorities compare as signed numbers; adding an id again changes its priority only: no
// second window, the side of the first add.
TEST_F(HubScreenStatusBarTest, ANegativePriorityWinsAndAddingAgainOnlyChangesThePriority) {
    m_view->AddStatusBarPane(1, false, 5);
    m_view->AddStatusBarPane(2, false, -1);
    EXPECT_EQ(ShownPanes(kLeftArea), (std::vector<bool>{false, true}));
    m_view->AddStatusBarPane(1, true, -7);
    EXPECT_EQ(ShownPanes(kLeftArea), (std::vector<bool>{true, false}));
    EXPECT_TRUE(Panes(kRightArea).empty());
    EXPECT_EQ(HostCalls("IHubViewHost.OnStatusBarItemCreated").size(), 2u);
}

TEST_F(HubScreenStatusBarTest, OnlyRightPanesHideTheLeftAreaAndAllShow) {
    m_view->AddStatusBarPane(4, true, 9);
    m_view->AddStatusBarPane(5, true, 1);
    EXPECT_EQ(ShownPanes(kRightArea), (std::vector<bool>{true, true}));
    EXPECT_TRUE(Shown(kRightArea));
    EXPECT_FALSE(Shown(kLeftArea));
    m_view->AddStatusBarPane(6, false, 3);
    EXPECT_TRUE(Shown(kLeftArea));
    for (const DWORD pane : {4u, 5u, 6u}) {
        m_view->RemoveStatusBarPane(pane);
    }
    EXPECT_FALSE(Shown(kLeftArea));
    EXPECT_FALSE(Shown(kRightArea));
}

// The host gets each plain pane's window to fill, once the panes are prioritised; the
// status pane is the view's own.
TEST_F(HubScreenStatusBarTest, TheHostFillsThePlainPanesWindows) {
    m_view->AddStatusBarPane(8, true, 1);
    m_view->AddStatusBarStatusPane(9, 1, L"Connecting", true);
    const std::vector<HVEXAWND> right = Panes(kRightArea);
    ASSERT_EQ(right.size(), 1u);
    char handle[32];
    std::snprintf(handle, sizeof handle, "0x%zx", reinterpret_cast<std::size_t>(right[0]));
    EXPECT_EQ(HostCalls("IHubViewHost."), std::vector<std::string>{"IHubViewHost.OnStatusBarItemCreated(8, " +
                                                                   std::string(handle) + ")"});
    EXPECT_EQ(OQ::sim::elements(right[0]).at(0).number, 20252u);
    EXPECT_TRUE(Logged(L"Adding status bar item (ID 8)"));
}

// A text update keeps the pane's priority and whether it shows; the empty text clears the
// static.
TEST_F(HubScreenStatusBarTest, AStatusPaneShowsItsTextAndSpinnerAndKeepsItsPlaceOnUpdates) {
    m_view->AddStatusBarStatusPane(6, 1, L"Connecting", true);
    m_view->AddStatusBarPane(7, false, 3);
    const std::vector<HVEXAWND> panes = Panes(kLeftArea);
    ASSERT_EQ(panes.size(), 2u);
    const auto control = [&](int id) {
        return OQ::sim::elements(vexaGetDlgItem(panes[0], id)).at(0);
    };
    EXPECT_EQ(control(20827).text, L"Connecting");
    EXPECT_TRUE(control(20828).visible);
    EXPECT_EQ(ShownPanes(kLeftArea), (std::vector<bool>{true, false}));

    m_view->AddStatusBarStatusPane(6, 99, L"", false);
    EXPECT_EQ(control(20827).text, L"");
    EXPECT_FALSE(control(20828).visible);
    EXPECT_EQ(ShownPanes(kLeftArea), (std::vector<bool>{true, false}));
    m_view->AddStatusBarPane(8, false, 2);
    EXPECT_EQ(ShownPanes(kLeftArea), (std::vector<bool>{true, false, false}));
    // A status-pane update of a plain pane changes nothing.
    m_view->AddStatusBarStatusPane(8, 1, L"Busy", true);
    EXPECT_EQ(ShownPanes(kLeftArea), (std::vector<bool>{true, false, false}));
}

// In automation mode every change of the panes' visibility is a display line for the
// automation listener, numbered with the plain pane's template whatever the pane.
TEST_F(HubScreenStatusBarTest, TheChangesAreDisplayLinesForAutomation) {
    m_host.setAutomationMode(true);
    m_view->AddStatusBarPane(1, false, 1);
    m_view->AddStatusBarPane(2, true, 1);
    m_view->RemoveStatusBarPane(2);
    EXPECT_EQ(quelvoutils::sim::automationListener().reports,
              (std::vector<std::string>{
                  "[Quelvo]-[UI_DISPLAY]-[WINDOW_HIDE]-[20252]-[Status bar hide]",  // pane 1 added
                  "[Quelvo]-[UI_DISPLAY]-[WINDOW_SHOW]-[20252]-[Status bar show]",
                  "[Quelvo]-[UI_DISPLAY]-[WINDOW_HIDE]-[20252]-[Status bar hide]",  // pane 2 added
                  "[Quelvo]-[UI_DISPLAY]-[WINDOW_SHOW]-[20252]-[Status bar show]",
                  "[Quelvo]-[UI_DISPLAY]-[WINDOW_SHOW]-[20252]-[Status bar show]",
                  "[Quelvo]-[UI_DISPLAY]-[WINDOW_HIDE]-[20252]-[Status bar hide]",  // pane 2 removed
                  "[Quelvo]-[UI_DISPLAY]-[WINDOW_HIDE]-[20252]-[Status bar hide]",
                  "[Quelvo]-[UI_DISPLAY]-[WINDOW_SHOW]-[20252]-[Status bar show]",
              }));
    EXPECT_TRUE(Logged(L"[Quelvo]-[UI_DISPLAY]-[WINDOW_SHOW]-[20252]-[Status bar show]"));
}

}  // namespace
}  // namespace hubscreentest
