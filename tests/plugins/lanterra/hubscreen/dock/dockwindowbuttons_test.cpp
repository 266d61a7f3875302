// The docked window's search area and overlay, and content dragged onto it, which goes
// to the host.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dockwindowtest.h"
#include "oq/vexadragdrop.h"

namespace {

using docktest::DockWindowTest;
using docktest::kSearchOverlay;

// The host's search box lies in the search area, as wide as the overlay less 215 (its
// layout makes it 264 wide).
TEST_F(DockWindowTest, TheSearchBoxRectangleFollowsTheOverlaysWidth) {
    Make();
    const RECT box = m_dock->GetSearchBoxRect();
    EXPECT_EQ(docktest::Text(box), "0,0,49,0");
    vexaSetWindowPos(Item(kSearchOverlay), nullptr, 0, 0, 400, 13, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(m_dock->GetSearchBoxRect().right, 185);
}

// The overlay is shown and hidden with the host's, and nothing else changes size.
TEST_F(DockWindowTest, TheHostsOverlayShowsTheDocksOverlayElement) {
    Displayed();
    EXPECT_FALSE(Shown(kSearchOverlay));
    m_dock->OnSearchboxOverlayDisplayed(true);
    EXPECT_TRUE(Shown(kSearchOverlay));
    EXPECT_EQ(Width(), 400);
    EXPECT_TRUE(Logged(L"DockWindow::OnSearchboxOverlayDisplayed() - Enter"));
    EXPECT_TRUE(Logged(L"DockWindow::OnSearchboxOverlayDisplayed() - Exit"));
    m_dock->OnSearchboxOverlayDisplayed(false);
    EXPECT_FALSE(Shown(kSearchOverlay));
}

struct DropCase {
    const char* name;
    bool accepted;
    bool data;
    DWORD allowed;
    DWORD keys;
    LRESULT effect;  // the answer on entering and moving over the dock
};

class DockDropTest : public DockWindowTest, public ::testing::WithParamInterface<DropCase> {};

// The host decides whether the dock takes the content; the effect follows the keys held.
// A drop reaches the host whether or not it accepted the content during the drag.
TEST_P(DockDropTest, TheDragsAnswersAndTheDropReachTheHost) {
    const DropCase& test = GetParam();
    m_host.setDropAccepted(test.accepted);
    Displayed();
    int content = 0;
    const VEXADROPINFO record{test.data ? &content : nullptr, test.allowed, test.keys};
    m_host.clearJournal();
    EXPECT_EQ(OQ::sim::playDrag(m_dock->GetVexaWindow(), record, 2, true),
              (std::vector<LRESULT>{test.effect, test.effect, test.effect, 0}));
    const std::vector<std::string> calls = HostCallsStartingWith(m_host, "IDragDropHost.");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].substr(0, 27), "IDragDropHost.CanAcceptDrop");
    EXPECT_EQ(calls[1].substr(0, 18), "IDragDropHost.Drop");
    EXPECT_TRUE(Logged(L"DockWindow::onDragDrop - Content Dropped"));
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DockDropTest,
    ::testing::Values(DropCase{"CtrlOverCopyAndMove", true, true, DROPEFFECT_COPY | DROPEFFECT_MOVE,
                               MK_CONTROL, DROPEFFECT_COPY},
                      DropCase{"CtrlShiftOverMoveOnly", true, true, DROPEFFECT_MOVE, MK_CONTROL | MK_SHIFT,
                               DROPEFFECT_COPY},
                      DropCase{"ShiftOverMove", true, true, DROPEFFECT_MOVE, MK_SHIFT,
                               DROPEFFECT_MOVE | DROPEFFECT_COPY},
                      DropCase{"NothingDragged", true, false, DROPEFFECT_MOVE, MK_SHIFT, DROPEFFECT_NONE},
                      DropCase{"Refused", false, true, DROPEFFECT_COPY, 0, DROPEFFECT_NONE}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Content resting on the dock slides it out, as the pointer does.
TEST_F(DockWindowTest, ContentDraggedOverTheDockSlidesItOut) {
    Displayed();
    LetItSlideIn();
    PointAtTheDock();
    int content = 0;
    OQ::sim::playDrag(m_dock->GetVexaWindow(), VEXADROPINFO{&content, DROPEFFECT_COPY, 0}, 0, false);
    win32::sim::advance(920);
    EXPECT_EQ(Width(), 400);
}

// A drag message without its record is a broken check: nothing is taken.
TEST_F(DockWindowTest, ADragWithoutItsRecordIsABrokenCheck) {
    Displayed();
    EXPECT_EQ(win32::sim::sendMessage(Window(), VEXAM_DRAGENTER, 0, 0), 0);
    const auto& lines = m_host.logLines();
    const bool reported = std::any_of(lines.begin(), lines.end(), [](const host::sim::LogLine& line) {
        return line.level == 3 && line.text == L"DockWindow::getDragResult - No Drop Event";
    });
    EXPECT_TRUE(reported);
}

// Without the host's drag-and-drop interface the dock takes nothing.
TEST_F(DockWindowTest, WithoutTheHostsDropInterfaceNothingIsTaken) {
    m_host.setInterfaceOffered(IDragDropHost::iid, false);
    Displayed();
    int content = 0;
    EXPECT_EQ(OQ::sim::playDrag(m_dock->GetVexaWindow(), VEXADROPINFO{&content, DROPEFFECT_COPY, 0}, 1, true),
              (std::vector<LRESULT>{0, 0, 0}));
}

}  // namespace
