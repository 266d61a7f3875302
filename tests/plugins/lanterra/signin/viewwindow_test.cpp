// The shared window bodies of the screen views, on an element of a dialog of the layout.

#include <gtest/gtest.h>

#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "oq/wndmsgmap.h"
#include "signin/viewwindow.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/window.h"

namespace {

// Leaves each message unhandled by returning FALSE, so the visibility, focus and enabled state
// checked below do not come from the dialog's own message code.
class NoHandler final : public OQ::CWndMsgMap {
public:
    BOOL ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) override { return FALSE; }
    void Attach(HVEXAWND) override {}
};

class ViewWindowTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        OQ::CVexaApp* app = OQ::CVexaApp::GetCurrentSession();
        // The layout has to be loaded first: the dialog 20001 and its element 20104 are looked up
        // by number afterwards.
        ASSERT_EQ(app->LoadVexaResource(TestModule(), L"VEXARES.XML", 0), TRUE);
        const HVEXAWND dialog = app->CreateVexaDialog(TestModule(), 20001, nullptr, &m_handler);
        m_element = vexaGetDlgItem(dialog, 20104);
        ASSERT_NE(m_element, nullptr);
    }

    bool Visible() const { return (vexaGetStyle(m_element) & WS_VISIBLE) != 0; }
    bool Enabled() const { return (vexaGetStyle(m_element) & WS_DISABLED) == 0; }

    NoHandler m_handler;
    HVEXAWND m_element = nullptr;
};

TEST_F(ViewWindowTest, TheWindowIsShownWithTheFocusHiddenEnabledAndDisabledInPlace) {
    VEXARECTF before;
    vexaGetWindowRect(m_element, &before);
    // Hiding comes first so that the later visibility check proves a change made by ShowViewWindow
    // and not the state in which the dialog was created.
    HideViewWindow(m_element);
    EXPECT_FALSE(Visible());
    ShowViewWindow(m_element);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), m_element);
    DisableViewWindow(m_element);
    EXPECT_FALSE(Enabled());
    EnableViewWindow(m_element);
    EXPECT_TRUE(Enabled());
    VEXARECTF after;
    vexaGetWindowRect(m_element, &after);
    // Left and bottom together would show a move or a change of height caused by any of the four
    // calls.
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.bottom, before.bottom);
}

TEST_F(ViewWindowTest, WithoutAWindowNothingHappens) {
    ShowViewWindow(nullptr);
    HideViewWindow(nullptr);
    EnableViewWindow(nullptr);
    DisableViewWindow(nullptr);
    // Besides surviving null, ShowViewWindow must not move the focus, which is still unset after
    // the dialog's creation in SetUp.
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), nullptr);
}

}  // namespace
