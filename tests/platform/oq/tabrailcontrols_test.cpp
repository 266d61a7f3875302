// What the tab rail asks of the library: a stack panel's counted items in the order of
// their positions, deleted and given back, their notices; the z-order of siblings,
// padding rectangles, tags, class names and ancestry; tab buttons that check themselves
// and move with the arrows; and the font an element draws with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oq/refwindow.h"
#include "oq/vexaapp.h"
#include "oq/vexabuttont.h"
#include "oq/vexamessages.h"
#include "oq/vexastackpanel.h"
#include "testdialog.h"
#include "testview.h"
#include "win32/input.h"
#include "win32/messages.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

constexpr UINT kTabItem = 30410;   // a tab button, 30 by 20
constexpr UINT kPushItem = 30411;  // a push button, 30 by 10, id 30415
constexpr UINT kTabGroup = 30420;

// An item that records the check notices its button's map sees and whether it went.
class RecordingItem : public OQ::VexaStackPanelItem {
public:
    explicit RecordingItem(bool* gone) : m_gone(gone) {}
    ~RecordingItem() override { *m_gone = true; }
    RecordingItem(const RecordingItem&) = delete;
    RecordingItem& operator=(const RecordingItem&) = delete;

    BOOL ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&, DWORD) override {
        if (message == BM_SETCHECK) {
            checks.push_back({wParam, lParam});
        }
        return FALSE;
    }

    std::vector<std::pair<WPARAM, LPARAM>> checks;

private:
    bool* m_gone;
};

class TabRailControlsTest : public OqDialogTest {
protected:
    void SetUp() override {
        OqDialogTest::SetUp();
        m_window = m_dialog.Create();
        ASSERT_NE(m_window, nullptr);
        m_view.Create(vexaGetDlgItem(m_window, 30020), 30300);
        m_container = vexaGetDlgItem(m_view.m_hVexaWnd, 30306);  // holds three buttons of its own
        ASSERT_TRUE(m_panel.TakeOver(m_container));
    }
    // The items go with their windows.
    void TearDown() override {
        if (IsWindow(vexaGetHWND(m_window)) != FALSE) {
            DestroyWindow(vexaGetHWND(m_window));
        }
        OqDialogTest::TearDown();
    }

    // The insertion as a caller of the panel makes it: the window in the container, placed
    // by the index of its position, listed.
    OQ::CRefWindow<RecordingItem>* Insert(UINT object, int position, bool* gone) {
        auto* item = new OQ::CRefWindow<RecordingItem>(gone);
        item->SetPosition(position);
        const int index = m_panel.DetermineItemPosition(position);
        HVEXAWND window = nullptr;
        EXPECT_TRUE(vexaCreateByObjectID(&window, m_container, 0, object, item->GetFactory(), 0));
        vexaSetTag(window, static_cast<OQ::VexaStackPanelItem*>(item));
        HVEXAWND after = VEXA_HWND_BOTTOM;
        if (index == 0) {
            after = nullptr;
        } else if (static_cast<std::size_t>(index) <= m_panel.GetItemCount()) {
            after = m_panel.GetFirstItem();
            for (int step = 1; step < index; ++step) {
                after = m_panel.GetNextItem(after);
            }
        }
        vexaSetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        item->Init(L"Item", &m_value);
        m_panel.CountItem(*item);
        m_panel.MoveList();
        return item;
    }

    std::vector<int> Positions() const {
        std::vector<int> positions;
        for (HVEXAWND item = m_panel.GetFirstItem(); item != nullptr; item = m_panel.GetNextItem(item)) {
            positions.push_back(static_cast<OQ::VexaStackPanelItem*>(vexaGetTag(item))->GetPosition());
        }
        return positions;
    }
    static float Top(HVEXAWND window) {
        VEXARECTF rect;
        vexaGetWindowRect(window, &rect);
        return rect.top;
    }

    TestDialog m_dialog;
    TestView m_view;
    OQ::VexaStackPanel m_panel{OQ::VexaStackPanel::Vertical};
    HVEXAWND m_window = nullptr;
    HVEXAWND m_container = nullptr;
    int m_value = 0;
    // Whether each item went; the fixture's, since items may go with the dialog at the end.
    bool m_gone[4] = {};
};

// Items go before the first of a greater position; the container's own buttons are no
// items and stay where they are.
TEST_F(TabRailControlsTest, CountedItemsStandByTheirPositions) {
    Insert(kTabItem, 99999, &m_gone[0]);
    Insert(kTabItem, 5, &m_gone[1]);
    Insert(kTabItem, 7, &m_gone[2]);
    auto* first = Insert(kTabItem, 1, &m_gone[3]);
    EXPECT_EQ(Positions(), (std::vector<int>{1, 5, 7, 99999}));
    EXPECT_EQ(m_panel.GetItemCount(), 4U);
    EXPECT_EQ(m_panel.GetFirstItem(), first->m_hVexaWnd);
    EXPECT_EQ(m_panel.GetPrevItem(m_panel.GetNextItem(first->m_hVexaWnd)), first->m_hVexaWnd);
    EXPECT_EQ(m_panel.GetPrevItem(first->m_hVexaWnd), nullptr);
    EXPECT_EQ(m_panel.DetermineItemPosition(6), 2);
    EXPECT_EQ(m_panel.GetItemCount(), 4U);
    // Laid out from the container's top, 20 each; the container fits them.
    EXPECT_EQ(Top(m_panel.GetNextItem(first->m_hVexaWnd)), Top(m_container) + 20);
    EXPECT_EQ(first->GetItemHeight(), 20);
    EXPECT_EQ(first->GetText(), L"Item");
    EXPECT_EQ(first->GetValue(), &m_value);
}

// Deleting destroys the item's window and gives its reference back: the item goes; the
// others go with the container's window.
TEST_F(TabRailControlsTest, DeletedItemsAndTheItemsOfADestroyedPanelGo) {
    auto* kept = Insert(kTabItem, 1, &m_gone[0]);
    auto* deleted = Insert(kTabItem, 2, &m_gone[1]);
    Insert(kPushItem, 3, &m_gone[2]);
    const HVEXAWND window = deleted->m_hVexaWnd;
    EXPECT_TRUE(m_panel.DeleteItem(window));
    EXPECT_TRUE(m_gone[1]);
    EXPECT_TRUE(OQ::sim::elements(window).empty());
    EXPECT_EQ(m_panel.GetItemCount(), 2U);
    EXPECT_FALSE(m_panel.DeleteItem(m_container));
    // A reference held elsewhere keeps the item until it is given back too.
    kept->AddRef();
    vexaDestroyWindow(m_container);
    EXPECT_TRUE(m_gone[2]);
    EXPECT_FALSE(m_gone[0]);
    kept->Release();
    EXPECT_TRUE(m_gone[0]);
}

// An item that is hidden or shown has the list laid out again once the queue runs.
TEST_F(TabRailControlsTest, ShowingOrHidingAnItemLaysTheListOutAfterTheMessage) {
    auto* first = Insert(kTabItem, 1, &m_gone[0]);
    auto* second = Insert(kTabItem, 2, &m_gone[1]);
    vexaSetWindowPos(first->m_hVexaWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
    EXPECT_EQ(Top(second->m_hVexaWnd), Top(m_container) + 20);
    win32::sim::pump();
    EXPECT_EQ(Top(second->m_hVexaWnd), Top(m_container));
}

// The item's button notice reaches the panel's map first; what it leaves goes on to the
// view around the panel.
TEST_F(TabRailControlsTest, AnItemsNoticeReachesThePanelAndGoesOnFromThere) {
    class CommandPanel final : public OQ::VexaStackPanel {
    public:
        CommandPanel() : OQ::VexaStackPanel(Vertical) {}
        BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                  DWORD msgMapId) override {
            if (message == WM_COMMAND) {
                commands.push_back(LOWORD(wParam));
                if (LOWORD(wParam) == take) {
                    return TRUE;
                }
            }
            return OQ::VexaStackPanel::ProcessWindowMessage(window, message, wParam, lParam, result,
                                                            msgMapId);
        }
        std::vector<WORD> commands;
        WORD take = 0;
    };
    CommandPanel panel;
    ASSERT_TRUE(panel.TakeOver(m_container));
    auto item = std::make_shared<OQ::VexaStackPanelItem>();
    ASSERT_TRUE(panel.AppendItem(item, kPushItem, TestModule()));
    panel.MoveList();
    ASSERT_TRUE(OQ::sim::click(item->m_hVexaWnd));
    EXPECT_EQ(panel.commands, (std::vector<WORD>{30415}));
    EXPECT_EQ(m_view.Of(WM_COMMAND).size(), 1U);
    panel.take = 30415;
    ASSERT_TRUE(OQ::sim::click(item->m_hVexaWnd));
    EXPECT_EQ(m_view.Of(WM_COMMAND).size(), 1U);
}

// Without SWP_NOZORDER an element moves among its siblings.
TEST_F(TabRailControlsTest, TheZOrderOfSiblings) {
    const HVEXAWND first = vexaGetDlgItem(m_view.m_hVexaWnd, 30307);
    const HVEXAWND second = vexaGetDlgItem(m_view.m_hVexaWnd, 30308);
    const HVEXAWND third = vexaGetDlgItem(m_view.m_hVexaWnd, 30309);
    vexaSetWindowPos(third, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(vexaGetWindow(m_container, VEXAGW_CHILD), third);
    vexaSetWindowPos(third, second, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(vexaGetWindow(second, VEXAGW_HWNDNEXT), third);
    vexaSetWindowPos(first, VEXA_HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(vexaGetWindow(third, VEXAGW_HWNDNEXT), first);
    EXPECT_EQ(vexaGetWindow(first, VEXAGW_HWNDPREV), third);
    EXPECT_EQ(vexaGetWindow(second, VEXAGW_HWNDPREV), nullptr);
    // SWP_NOZORDER keeps the order; a window that is no sibling changes nothing.
    vexaSetWindowPos(first, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    vexaSetWindowPos(first, m_window, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(vexaGetWindow(third, VEXAGW_HWNDNEXT), first);
}

TEST_F(TabRailControlsTest, PaddingRectanglesTagsClassesAndAncestry) {
    auto* item = Insert(kTabItem, 1, &m_gone[0]);
    VEXARECTF outer;
    VEXARECTF inner;
    vexaGetWindowRect(item->m_hVexaWnd, &outer);
    ASSERT_TRUE(vexaGetPaddingRect(item->m_hVexaWnd, &inner));
    EXPECT_EQ(inner.left, outer.left + 1);
    EXPECT_EQ(inner.top, outer.top + 2);
    EXPECT_EQ(inner.right, outer.right - 3);
    EXPECT_EQ(inner.bottom, outer.bottom - 4);
    EXPECT_EQ(vexaGetTag(item->m_hVexaWnd), static_cast<OQ::VexaStackPanelItem*>(item));
    EXPECT_EQ(vexaGetClassName(item->m_hVexaWnd), L"tabbutton");
    EXPECT_EQ(vexaGetClassName(nullptr), L"");
    EXPECT_TRUE(vexaIsChild(m_window, item->m_hVexaWnd));
    EXPECT_FALSE(vexaIsChild(item->m_hVexaWnd, item->m_hVexaWnd));
    EXPECT_FALSE(vexaIsChild(item->m_hVexaWnd, m_container));
    // The font an element draws with: its own, else the nearest one above.
    std::wstring font;
    EXPECT_TRUE(vexaSendMessage(vexaGetDlgItem(item->m_hVexaWnd, 30412), VEXAM_GETFONT,
                                reinterpret_cast<WPARAM>(&font), 0));
    EXPECT_EQ(font, L"Segoe UI:10");
    vexaSendMessage(item->m_hVexaWnd, VEXAM_GETFONT, reinterpret_cast<WPARAM>(&font), 0);
    EXPECT_EQ(font, L"");
}

// A click checks a tab button, also when it is checked, and unchecks the others; SetCheck
// reaches the button's own map with lParam 0, as a click's check does.
TEST_F(TabRailControlsTest, TabButtonsCheckThemselvesAndMoveWithTheArrows) {
    TestView group;
    const HVEXAWND window = group.Create(m_container, kTabGroup);
    const HVEXAWND first = vexaGetDlgItem(window, 30421);
    const HVEXAWND third = vexaGetDlgItem(window, 30423);
    bool gone = false;
    RecordingItem map(&gone);
    ASSERT_TRUE(map.SubclassWindow(first));
    ASSERT_TRUE(OQ::sim::click(third));
    ASSERT_TRUE(OQ::sim::click(first));
    ASSERT_TRUE(OQ::sim::click(first));
    EXPECT_EQ(OQ::CVexaButtonT(first).GetCheck(), BST_CHECKED);
    EXPECT_EQ(OQ::CVexaButtonT(third).GetCheck(), BST_UNCHECKED);
    OQ::CVexaButtonT(first).SetCheck(BST_UNCHECKED);
    EXPECT_EQ(map.checks, (std::vector<std::pair<WPARAM, LPARAM>>{{1, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(group.Of(WM_COMMAND).size(), 3U);
    // Down skips the hidden tab button; after the last one nothing moves.
    OQ::CVexaApp::GetCurrentSession()->SetFocus(first);
    vexaSendMessage(first, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), third);
    EXPECT_EQ(OQ::CVexaButtonT(third).GetCheck(), BST_CHECKED);
    vexaSendMessage(third, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), third);
    map.UnsubclassWindow();
}

// A key that reaches the dialog's native window unhandled goes to the library window
// with the keyboard focus in its tree.
TEST_F(TabRailControlsTest, KeysOfTheNativeWindowReachTheFocusedElement) {
    auto* item = Insert(kTabItem, 1, &m_gone[0]);
    OQ::CVexaApp::GetCurrentSession()->SetFocus(item->m_hVexaWnd);
    std::vector<UINT> keys;
    class KeyMap final : public OQ::CWndMsgMap {
    public:
        explicit KeyMap(std::vector<UINT>& seen) : m_seen(seen) {}
        BOOL ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT&, DWORD) override {
            if (message == WM_KEYDOWN) {
                m_seen.push_back(static_cast<UINT>(wParam));
            }
            return FALSE;
        }
        void Attach(HVEXAWND) override {}

    private:
        std::vector<UINT>& m_seen;
    } keyMap(keys);
    vexaSubclassWindow(item->m_hVexaWnd, &keyMap);
    SendMessageW(vexaGetHWND(m_window), WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(keys, (std::vector<UINT>{'A'}));
    vexaUnsubclassWindow(item->m_hVexaWnd, &keyMap);
}

}  // namespace
