// Stack panels: items made from layout objects inside a container, laid out one after the
// other.

#include "oq/vexastackpanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "oq/sim.h"
#include "oq/vexamessages.h"
#include "support/testmodule.h"
#include "testdialog.h"
#include "testview.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr UINT kRadioItem = 30400;  // 40 by 10
constexpr UINT kRowItem = 30401;    // 30 by 20

// The tests share one layout: the container 30020 starts at 100,0 in the dialog and is 100 by 100,
// so expected rectangles are in dialog coordinates and begin at left 100.
class StackPanelTest : public OqDialogTest {
protected:
    void SetUp() override {
        OqDialogTest::SetUp();
        m_dialogWindow = m_dialog.Create();
        ASSERT_NE(m_dialogWindow, nullptr);
        m_container = vexaGetDlgItem(m_dialogWindow, 30020);  // at 100,0, 100 by 100
    }

    static std::vector<float> Rect(HVEXAWND window) {
        VEXARECTF rect;
        EXPECT_TRUE(vexaGetWindowRect(window, &rect));
        return {rect.left, rect.top, rect.right, rect.bottom};
    }

    // A failed append is recorded but does not stop the test, so the item comes back either way.
    // The caller shares ownership with whatever the panel keeps.
    std::shared_ptr<OQ::VexaStackPanelItem> Append(OQ::VexaStackPanel& panel, UINT object) const {
        auto item = std::make_shared<OQ::VexaStackPanelItem>();
        EXPECT_TRUE(panel.AppendItem(item, object, TestModule()));
        return item;
    }

    TestDialog m_dialog;
    HVEXAWND m_dialogWindow = nullptr;
    HVEXAWND m_container = nullptr;
};

// Vertical stacking adds up heights: the radio item, 10 high, takes 0 to 10 and the row, 20 high,
// takes 10 to 30. Items keep their own widths.
TEST_F(StackPanelTest, VerticalItemsStackFromTheTopAndTheContainerFitsThem) {
    OQ::VexaStackPanel panel(OQ::VexaStackPanel::Vertical);
    ASSERT_TRUE(panel.TakeOver(m_container));
    const auto radio = Append(panel, kRadioItem);
    const auto row = Append(panel, kRowItem);
    radio->SetText(L"Automatic");
    panel.RelayOut();
    EXPECT_EQ(Rect(radio->m_hVexaWnd), (std::vector<float>{100, 0, 140, 10}));
    EXPECT_EQ(Rect(row->m_hVexaWnd), (std::vector<float>{100, 10, 130, 30}));
    // The row's element moves with it.
    EXPECT_EQ(Rect(vexaGetDlgItem(row->m_hVexaWnd, 30402)), (std::vector<float>{105, 15, 125, 25}));
    // Only the stacking direction is fitted: the bottom moves from 100 to 30, while the width
    // stays at 100.
    EXPECT_EQ(Rect(m_container), (std::vector<float>{100, 0, 200, 30}));
    EXPECT_EQ(vexaGetWindowText(radio->m_hVexaWnd), L"Automatic");
    EXPECT_EQ(panel.GetItemCount(), 2U);
    EXPECT_EQ(panel.GetItem(1), row);
    // An index past the last item gives null.
    EXPECT_EQ(panel.GetItem(2), nullptr);
}

TEST_F(StackPanelTest, HorizontalItemsSitInARowAndHiddenOnesTakeNoRoom) {
    OQ::VexaStackPanel panel(OQ::VexaStackPanel::Horizontal);
    ASSERT_TRUE(panel.TakeOver(m_container));
    const auto first = Append(panel, kRowItem);
    const auto hidden = Append(panel, kRadioItem);
    const auto last = Append(panel, kRadioItem);
    // SWP_NOMOVE and SWP_NOSIZE make the four zeros irrelevant, so this call only hides the item.
    // It stays in the panel between the two visible ones.
    vexaSetWindowPos(hidden->m_hVexaWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
    panel.RelayOut();
    EXPECT_EQ(Rect(first->m_hVexaWnd), (std::vector<float>{100, 0, 130, 20}));
    // The last item starts at 130, right after the first one (100 + 30). Had the hidden item kept
    // its 40, it would start at 170.
    EXPECT_EQ(Rect(last->m_hVexaWnd), (std::vector<float>{130, 0, 170, 10}));
    // The width is fitted to 30 + 40 = 70, so the right edge is 170; the height across the row
    // stays at 100.
    EXPECT_EQ(Rect(m_container), (std::vector<float>{100, 0, 170, 100}));
}

TEST_F(StackPanelTest, TakingOverAnotherContainerForgetsTheItems) {
    OQ::VexaStackPanel panel(OQ::VexaStackPanel::Vertical);
    auto item = std::make_shared<OQ::VexaStackPanelItem>();
    // The same item is used for both refused appends. Neither the missing container nor the
    // unknown object may be reported as success.
    EXPECT_FALSE(panel.AppendItem(item, kRadioItem, TestModule()));  // no container yet
    ASSERT_TRUE(panel.TakeOver(m_container));
    EXPECT_FALSE(panel.AppendItem(item, 39999, TestModule()));  // no such object
    Append(panel, kRadioItem);
    const HVEXAWND other = vexaGetDlgItem(m_dialogWindow, 30030);
    ASSERT_TRUE(panel.TakeOver(other));
    EXPECT_EQ(panel.GetItemCount(), 0U);
    EXPECT_EQ(panel.m_hVexaWnd, other);
    // Taking over the second container must also release the first, or the panel would go on
    // handling messages of a container it no longer lays out.
    EXPECT_FALSE(OQ::sim::elements(m_container).at(0).subclassed);
    EXPECT_FALSE(panel.TakeOver(nullptr));
}

TEST_F(StackPanelTest, TheNoticesOfAnItemsControlsGoToTheViewAroundThePanel) {
    TestView view;
    // The view is placed inside the dialog's container, and the panel then takes over a control of
    // that view. The view and the dialog are thus both around the edit control, and the test can
    // tell which one is notified.
    const HVEXAWND window = view.Create(m_container, 30300);
    OQ::VexaStackPanel panel(OQ::VexaStackPanel::Vertical);
    ASSERT_TRUE(panel.TakeOver(vexaGetDlgItem(window, 30306)));
    const auto row = Append(panel, kRowItem);
    const HVEXAWND edit = vexaGetDlgItem(row->m_hVexaWnd, 30402);
    ASSERT_TRUE(OQ::sim::typeText(edit, L"server.example"));
    const auto commands = view.Of(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1U);
    // WM_COMMAND carries the control id in the low word and the notice code in the high word.
    // Typing the whole text gives one EN_CHANGE.
    EXPECT_EQ(commands[0].wParam, MAKELONG(30402, EN_CHANGE));
    EXPECT_TRUE(m_dialog.Of(WM_COMMAND).empty());
}

// Items made from one layout object share its number: the check-state notice names an item
// by the control id that code gave it.
TEST_F(StackPanelTest, ACheckNoticeNamesAnItemByTheIdItWasGiven) {
    std::vector<std::pair<UINT, UINT>> notices;  // object id, new state
    // lParam is a notice pointer only for WM_CONTROL_MOUSE_NOTIFY. The message test comes first in
    // the condition, so the pointer is not followed for other messages.
    m_dialog.handler = [&notices](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
        const auto* notice = reinterpret_cast<const VEXAMOUSENOTIFY*>(lParam);
        if (message == WM_CONTROL_MOUSE_NOTIFY && notice->message == BM_SETCHECK) {
            notices.emplace_back(notice->objectId, notice->keys);
        }
        return FALSE;
    };
    OQ::VexaStackPanel panel(OQ::VexaStackPanel::Vertical);
    ASSERT_TRUE(panel.TakeOver(m_container));
    const auto automatic = Append(panel, kRadioItem);
    const auto account = Append(panel, kRadioItem);
    // Only the first item gets a new id; the second keeps 30400, the number of the layout object
    // both were made from.
    ASSERT_TRUE(vexaSetDlgCtrlID(automatic->m_hVexaWnd, 20556));
    panel.RelayOut();
    ASSERT_TRUE(OQ::sim::click(automatic->m_hVexaWnd));
    ASSERT_TRUE(OQ::sim::click(account->m_hVexaWnd));
    // The first click checks 20556. The second click gives two notices, in this order: 20556 is
    // unchecked, then 30400 is checked.
    EXPECT_EQ(notices, (std::vector<std::pair<UINT, UINT>>{{20556, 1}, {20556, 0}, {kRadioItem, 1}}));
}

TEST_F(StackPanelTest, AnItemMakesOneWindowAndLetsItGoWithTheDialog) {
    OQ::VexaStackPanelItem item;
    const HVEXAWND window = item.Create(m_container, kRadioItem, TestModule());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(item.m_hVexaWnd, window);
    // An item that already has a window refuses to make another, and the first one stays in place.
    EXPECT_EQ(item.Create(m_container, kRadioItem, TestModule()), nullptr);
    // The item is a local object and outlives its window, so its handle has to be cleared when the
    // dialog is destroyed, or it would dangle.
    DestroyWindow(vexaGetHWND(m_dialogWindow));
    EXPECT_EQ(item.m_hVexaWnd, nullptr);
}

}  // namespace
