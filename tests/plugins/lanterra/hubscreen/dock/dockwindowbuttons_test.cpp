// The docked window's tab buttons and their badges, its search area and overlay, and
// content dragged onto it, which goes to the host.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dockwindowtest.h"
#include "oq/vexadragdrop.h"

namespace {

using docktest::DockWindowTest;
using docktest::kSearchOverlay;

constexpr int kButtonStack = 20430;
constexpr int kBadgeText = 20434;
constexpr int kBadgePicture = 22262;
constexpr UINT kChatPicture = 22500;

class DockButtonsTest : public DockWindowTest {
protected:
    void AddTab(INT tabId, const wchar_t* name, INT order) {
        m_dock->AddDockButton(tabId, name, kChatPicture, TestModule(), order);
    }
    std::vector<INT> TabIds() const {
        std::vector<INT> ids;
        for (const IDockWindow::DockButton& button : m_dock->GetDockButtons()) {
            ids.push_back(button.tabId);
        }
        return ids;
    }
    HVEXAWND ButtonWindow(std::size_t index) const { return m_dock->GetDockButtons().at(index).window; }
    static OQ::sim::ElementSnapshot Inside(HVEXAWND button, int id) {
        return OQ::sim::elements(vexaGetDlgItem(button, id)).at(0);
    }
};

// The stack mirrors the first two tabs with a dock picture, in their order and side by
// side; a third gets no button, and once one of the two has gone the next tab added gets
// one.
TEST_F(DockButtonsTest, TheStackHoldsTheFirstTwoTabsInTheirOrder) {
    Make();
    AddTab(7, L"Chat", 3);
    AddTab(-2, L"Calls", 1);
    AddTab(9, L"Meetings", 2);
    EXPECT_EQ(TabIds(), (std::vector<INT>{-2, 7}));
    const OQ::sim::ElementSnapshot button = OQ::sim::elements(ButtonWindow(1)).at(0);
    EXPECT_EQ(button.hint, L"Chat");
    EXPECT_EQ(button.forePicture, kChatPicture);
    EXPECT_EQ(button.forePictureModule, TestModule());
    EXPECT_EQ(button.forePictureSize.cx, 32);
    EXPECT_EQ(button.forePictureSize.cy, 32);
    EXPECT_EQ(button.parent, Item(kButtonStack));
    // Side by side in the stack, the first at its left.
    const OQ::sim::ElementSnapshot first = OQ::sim::elements(ButtonWindow(0)).at(0);
    EXPECT_EQ(first.rect.right, button.rect.left);
    EXPECT_EQ(first.rect.top, button.rect.top);
    m_dock->DeleteDockButton(ButtonWindow(0));
    AddTab(9, nullptr, 2);
    EXPECT_EQ(TabIds(), (std::vector<INT>{9, 7}));
    EXPECT_EQ(OQ::sim::elements(ButtonWindow(0)).at(0).hint, L"");
}

// A count below 1 hides the badge; up to 99 it shows the number on the small picture,
// above 99 "99+" on the large one. A tab without a button changes nothing.
TEST_F(DockButtonsTest, TheBadgeShowsTheCountOnItsPicture) {
    const struct {
        INT count;
        bool shown;
        const wchar_t* text;
        UINT picture;
    } cases[] = {{5, true, L"5", 22259}, {150, true, L"99+", 22260}, {0, false, L"", 22260}};
    Make();
    AddTab(7, L"Chat", 0);
    for (const auto& test : cases) {
        m_dock->SetDockButtonBadge(7, test.count);
        m_dock->SetDockButtonBadge(8, 42);
        const OQ::sim::ElementSnapshot text = Inside(ButtonWindow(0), kBadgeText);
        const OQ::sim::ElementSnapshot picture = Inside(ButtonWindow(0), kBadgePicture);
        EXPECT_EQ(text.visible, test.shown) << test.count;
        EXPECT_EQ(picture.visible, test.shown) << test.count;
        EXPECT_EQ(picture.picture, test.picture) << test.count;
        if (test.shown) {
            EXPECT_EQ(text.text, test.text) << test.count;
        }
    }
}

// A click reaches the handler once, with the button's tab id, though the library's button
// also tells the stack; a click notice alone (the keyboard's) reaches it as well.
TEST_F(DockButtonsTest, OneClickIsOneReport) {
    Displayed();
    AddTab(-7, L"Chat", 0);
    AddTab(8, L"Calls", 1);
    win32::sim::pump();
    ASSERT_TRUE(OQ::sim::click(ButtonWindow(0)));
    EXPECT_EQ(m_handler.presses, (std::vector<INT>{-7}));
    vexaSendMessage(Item(kButtonStack), WM_COMMAND, MAKELONG(20432, BN_CLICKED),
                    reinterpret_cast<LPARAM>(ButtonWindow(1)));
    EXPECT_EQ(m_handler.presses, (std::vector<INT>{-7, 8}));
    ASSERT_TRUE(OQ::sim::click(ButtonWindow(1)));
    EXPECT_EQ(m_handler.presses, (std::vector<INT>{-7, 8, 8}));
}

// The buttons go with the dock's window, and the stack with them.
TEST_F(DockButtonsTest, TheButtonsGoWithTheWindow) {
    Make();
    AddTab(7, L"Chat", 0);
    const HVEXAWND button = ButtonWindow(0);
    DestroyWindow(Window());
    win32::sim::pump();
    EXPECT_TRUE(OQ::sim::elements(button).empty());
    EXPECT_TRUE(m_dock->GetDockButtons().empty());
    m_dock->AddDockButton(9, L"Calls", kChatPicture, TestModule(), 0);
    m_dock->SetDockButtonBadge(9, 3);
    EXPECT_TRUE(m_dock->GetDockButtons().empty());
}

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
