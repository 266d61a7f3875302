// The library's window tree: relations, texts and ids, enabling, posting and placing
// elements.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "testdialog.h"
#include "win32/messages.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

// Makes the test dialog anew for each test, so that moves, texts and states changed by one test do
// not reach the next.
class VexaTreeTest : public OqDialogTest {
protected:
    void SetUp() override {
        OqDialogTest::SetUp();
        m_window = m_dialog.Create();
        // A fatal failure in SetUp keeps the test body from running on a null dialog.
        ASSERT_NE(m_window, nullptr);
    }

    HVEXAWND Item(int id) const { return vexaGetDlgItem(m_window, id); }

    // A null handle gives 0, which lets the tables below write "no window" as number 0.
    static UINT Number(HVEXAWND window) { return vexaGetDlgCtrlObjectID(window); }

    std::vector<float> Rect(HVEXAWND window) const {
        VEXARECTF rect;
        EXPECT_TRUE(vexaGetWindowRect(window, &rect));
        return {rect.left, rect.top, rect.right, rect.bottom};
    }

    TestDialog m_dialog;
    HVEXAWND m_window = nullptr;
};

// Next steps along siblings only: from 30010 it goes to 30020 and passes over 30010's child 30012.
// The last sibling, an element without children, the dialog's own next, a relation the call does
// not know and a null start give no window.
TEST_F(VexaTreeTest, FirstChildrenAndNextSiblingsWalkTheTreeInLayoutOrder) {
    const struct {
        HVEXAWND from;
        UINT relation;
        UINT number;  // 0: none
    } cases[] = {
        {m_window, VEXAGW_CHILD, 30010},
        {Item(30010), VEXAGW_HWNDNEXT, 30020},
        {Item(30020), VEXAGW_HWNDNEXT, 30030},
        {Item(30030), VEXAGW_HWNDNEXT, 0},
        {Item(30020), VEXAGW_CHILD, 30021},
        {Item(30021), VEXAGW_HWNDNEXT, 30022},
        {Item(30021), VEXAGW_CHILD, 0},
        {m_window, VEXAGW_HWNDNEXT, 0},
        {Item(30010), 4, 0},
        {nullptr, VEXAGW_CHILD, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Number(vexaGetWindow(c.from, c.relation)), c.number) << Number(c.from) << " " << c.relation;
    }
    // The parent is the direct one, so the label leads to the panel and only the panel to the
    // dialog, which has no parent.
    EXPECT_EQ(vexaGetParent(Item(30021)), Item(30020));
    EXPECT_EQ(vexaGetParent(Item(30020)), m_window);
    EXPECT_EQ(vexaGetParent(m_window), nullptr);
}

// The control id is the id attribute where the layout gives one, and the object id is the
// element's own number: 30021 reports 30011 and 30021. Without the attribute, as for 30020, both
// are the number. Null gives zeros and empty texts, not null pointers.
TEST_F(VexaTreeTest, EachWindowReportsItsIdsTextAndHint) {
    const struct {
        HVEXAWND window;
        UINT controlId;
        UINT objectId;
        const wchar_t* text;
        const wchar_t* hint;
    } cases[] = {
        {m_window, kTestDialogTemplate, kTestDialogTemplate, L"Test dialog", L""},
        {Item(30010), 30011, 30010, L"", L"Press"},
        {Item(30020), 30020, 30020, L"", L""},
        {Item(30021), 30011, 30021, L"Label", L""},
        {nullptr, 0, 0, L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vexaGetDlgCtrlID(c.window), c.controlId) << c.objectId;
        EXPECT_EQ(vexaGetDlgCtrlObjectID(c.window), c.objectId) << c.objectId;
        EXPECT_EQ(vexaGetWindowText(c.window), c.text) << c.objectId;
        EXPECT_EQ(vexaGetHint(c.window), c.hint) << c.objectId;
    }
    SetWindowTextW(m_dialog.m_hWnd, L"Renamed");  // the top's text is its native window's
    EXPECT_EQ(vexaGetWindowText(m_window), L"Renamed");
    // A window made directly over a native one comes from no template and so has object id 0.
    EXPECT_EQ(vexaGetDlgCtrlObjectID(OQ::sim::createWindow(m_dialog.m_hWnd)), 0u);
}

// The whole style is compared, not just one bit: an element's style here consists of visible and
// disabled and nothing else. Disabling the dialog acts on its native window, and its style is read
// back from there.
TEST_F(VexaTreeTest, ADisabledWindowHasTheDisabledStyle) {
    const HVEXAWND button = Item(30010);
    EXPECT_EQ(vexaGetStyle(button) & WS_DISABLED, 0u);
    EXPECT_TRUE(vexaEnableWindow(button, FALSE));
    EXPECT_EQ(vexaGetStyle(button), WS_VISIBLE | WS_DISABLED);
    EXPECT_EQ(vexaGetStyle(Item(30012)) & WS_DISABLED, 0u);  // its children keep their own state
    EXPECT_TRUE(vexaEnableWindow(button, TRUE));
    EXPECT_EQ(vexaGetStyle(button), WS_VISIBLE);

    EXPECT_TRUE(vexaEnableWindow(m_window, FALSE));
    EXPECT_EQ(IsWindowEnabled(m_dialog.m_hWnd), FALSE);
    EXPECT_NE(vexaGetStyle(m_window) & WS_DISABLED, 0u);
    EXPECT_FALSE(vexaEnableWindow(nullptr, FALSE));
}

// A posted message changes nothing until the queue is pumped. The text travels as a bare pointer
// and is read only then, so it must still exist at that time; the string literals used here do.
TEST_F(VexaTreeTest, APostedMessageArrivesWhenTheQueueIsPumpedAndOnlyWhileTheWindowLives) {
    const HVEXAWND label = Item(30021);
    EXPECT_TRUE(vexaPostMessage(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Posted")));
    EXPECT_TRUE(vexaPostMessage(m_window, WM_USER, 5, 6));
    EXPECT_EQ(vexaGetWindowText(label), L"Label");
    EXPECT_TRUE(m_dialog.Of(WM_USER).empty());
    win32::sim::pump();
    EXPECT_EQ(vexaGetWindowText(label), L"Posted");
    ASSERT_EQ(m_dialog.Of(WM_USER).size(), 1u);
    EXPECT_EQ(m_dialog.Of(WM_USER).front().wParam, 5u);

    // This message is still queued when the dialog and its elements go. Pumping must drop it
    // without touching the dead label, and posting to the label afterwards fails at once.
    EXPECT_TRUE(vexaPostMessage(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Too late")));
    DestroyWindow(m_dialog.m_hWnd);
    EXPECT_NO_FATAL_FAILURE(win32::sim::pump());
    EXPECT_FALSE(vexaPostMessage(label, WM_SETTEXT, 0, 0));
}

// A move shifts the children by the same distance: the panel goes from 100,0 to 90,10, so the
// label's left edge goes from 110.5 to 100.5 and its top from 20 to 30.
TEST_F(VexaTreeTest, PlacingAnElementMovesItsChildrenWithItAndSizesOnlyItself) {
    const HVEXAWND panel = Item(30020);
    ASSERT_EQ(Rect(panel), (std::vector<float>{100, 0, 200, 100}));
    ASSERT_EQ(Rect(Item(30021)), (std::vector<float>{110.5f, 20, 140.25f, 40}));

    EXPECT_TRUE(vexaSetWindowPos(panel, nullptr, 90, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    EXPECT_EQ(Rect(panel), (std::vector<float>{90, 10, 190, 110}));
    EXPECT_EQ(Rect(Item(30021)), (std::vector<float>{100.5f, 30, 130.25f, 50}));

    // Sizing leaves the children where they are. The panel's bottom becomes 10 + 45 = 55, and the
    // label keeps its rectangle.
    EXPECT_TRUE(vexaSetWindowPos(panel, nullptr, 0, 0, 100, 45, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_EQ(Rect(panel), (std::vector<float>{90, 10, 190, 55}));
    EXPECT_EQ(Rect(Item(30021)), (std::vector<float>{100.5f, 30, 130.25f, 50}));

    // With both no-move and no-size set, the zeros for place and size are ignored and only the
    // visibility changes.
    EXPECT_TRUE(vexaSetWindowPos(panel, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW));
    EXPECT_EQ(vexaGetStyle(panel) & WS_VISIBLE, 0u);
    EXPECT_TRUE(vexaSetWindowPos(Item(30030), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW));
    EXPECT_NE(vexaGetStyle(Item(30030)) & WS_VISIBLE, 0u);

    // Only elements can be placed this way; the dialog itself is refused, as is null.
    EXPECT_FALSE(vexaSetWindowPos(m_window, nullptr, 0, 0, 10, 10, 0));
    EXPECT_FALSE(vexaSetWindowPos(nullptr, nullptr, 0, 0, 10, 10, 0));
}

}  // namespace
