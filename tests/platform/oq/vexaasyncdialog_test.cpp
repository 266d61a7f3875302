// The non-blocking modal run of a dialog over its parent.

#include "oq/vexaasyncdialog.h"

#include <gtest/gtest.h>

#include "testdialog.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

// Joins the recording dialog with the non-blocking run. The run's base takes the derived class as
// its template argument and can thus use the handles that the dialog part holds.
class AsyncTestDialog : public TestDialog, public OQ::CVexaAsyncDialog<AsyncTestDialog> {};

// Provides a visible dialog as parent for the dialogs that the tests run.
class AsyncDialogTest : public OqDialogTest {
protected:
    void SetUp() override {
        OqDialogTest::SetUp();
        ASSERT_NE(m_owner.Create(), nullptr);
        m_parent = m_owner.m_hWnd;
    }

    TestDialog m_owner;
    HWND m_parent = nullptr;
};

// The template starts hidden, so the visible window after the call is the work of the run. The
// call returns with the parent still disabled; it stays so until EnableParentWindow is called, and
// only then do clicks on its elements work again.
TEST_F(AsyncDialogTest, TheRunDisablesTheParentShowsTheDialogAndReturnsAtOnce) {
    AsyncTestDialog dialog;
    const HVEXAWND window = dialog.Create(kHiddenDialogTemplate, m_parent);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(IsWindowVisible(dialog.m_hWnd));
    ASSERT_TRUE(dialog.CView_DoDialogBox__Non_Blocking_Mode(window, m_parent));
    EXPECT_FALSE(IsWindowEnabled(m_parent));
    EXPECT_TRUE(IsWindowVisible(dialog.m_hWnd));
    EXPECT_EQ(dialog.m_hDialogWnd, dialog.m_hWnd);
    EXPECT_EQ(dialog.m_hParentWnd, m_parent);
    // The parent's elements cannot be clicked while the dialog runs.
    EXPECT_FALSE(OQ::sim::click(vexaGetDlgItem(m_owner.m_hVexaWnd, 30010)));
    dialog.EnableParentWindow(m_parent);
    EXPECT_TRUE(IsWindowEnabled(m_parent));
    EXPECT_TRUE(OQ::sim::click(vexaGetDlgItem(m_owner.m_hVexaWnd, 30010)));
}

// A null dialog is refused before anything changes. The parent stays enabled and is not stored,
// since nothing would ever enable it again.
TEST_F(AsyncDialogTest, NoDialogRunsNothing) {
    AsyncTestDialog dialog;
    EXPECT_FALSE(dialog.CView_DoDialogBox__Non_Blocking_Mode(nullptr, m_parent));
    EXPECT_TRUE(IsWindowEnabled(m_parent));
    EXPECT_EQ(dialog.m_hParentWnd, nullptr);
    // A dialog without parent runs too.
    const HVEXAWND window = dialog.Create(kHiddenDialogTemplate);
    EXPECT_TRUE(dialog.CView_DoDialogBox__Non_Blocking_Mode(window, nullptr));
    EXPECT_TRUE(IsWindowVisible(dialog.m_hWnd));
}

}  // namespace
