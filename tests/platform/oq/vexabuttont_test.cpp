// The push-button wrapper's check state.

#include "oq/vexabuttont.h"

#include <gtest/gtest.h>

#include "oq/vexamessages.h"
#include "testdialog.h"
#include "testview.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

using VexaButtonTest = OqDialogTest;

// The state lives in the element and not in the wrapper, which is why a const wrapper can set it
// and the element's snapshot shows it. Setting it from code sends no click command.
TEST_F(VexaButtonTest, APushButtonKeepsItsCheckStateAndTellsItsDialogNothing) {
    TestDialog dialog;
    const HVEXAWND window = dialog.Create();
    const OQ::CVexaButtonT button(vexaGetDlgItem(window, 30010));
    EXPECT_EQ(button.GetCheck(), 0);
    button.SetCheck(1);
    EXPECT_EQ(button.GetCheck(), 1);
    EXPECT_EQ(OQ::sim::elements(button.GetHandle()).front().check, 1);
    button.SetCheck(0);
    EXPECT_EQ(button.GetCheck(), 0);
    EXPECT_TRUE(dialog.Of(WM_COMMAND).empty());
}

// Setting a check state on a label or through a wrapper without a window is ignored, and reading
// it gives 0, so callers need not ask first what kind of element they hold.
TEST_F(VexaButtonTest, WhatIsNoPushButtonHasNoCheckState) {
    TestDialog dialog;
    const HVEXAWND window = dialog.Create();
    const OQ::CVexaButtonT buttons[] = {OQ::CVexaButtonT(vexaGetDlgItem(window, 30021)), OQ::CVexaButtonT(),
                                        OQ::CVexaButtonT(vexaGetDlgItem(window, 22324))};
    for (const OQ::CVexaButtonT& button : buttons) {
        button.SetCheck(1);
        EXPECT_EQ(button.GetCheck(), 0);
    }
    EXPECT_TRUE(buttons[1].IsNull());
}

// The radio buttons 30307 and 30308 and the disabled check box 30309 of view 30300.
class CheckableButtonTest : public OqDialogTest {
protected:
    // The view sits in the dialog's panel, so two receivers are involved: check-state notices
    // arrive at the dialog, while click commands arrive at the view.
    void SetUp() override {
        OqDialogTest::SetUp();
        m_dialogWindow = m_dialog.Create();
        ASSERT_NE(m_dialogWindow, nullptr);
        m_window = m_view.Create(vexaGetDlgItem(m_dialogWindow, 30020), 30300);
        ASSERT_NE(m_window, nullptr);
        // The notice's lParam points to the record, whose keys field holds the new state. Its
        // wParam points to a BOOL through which the dialog can answer that the state should stay
        // as it is. The handler itself returns FALSE in either case, so that answer is the only
        // thing that decides.
        m_dialog.handler = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
            const auto* notice = reinterpret_cast<const VEXAMOUSENOTIFY*>(lParam);
            if (message == WM_CONTROL_MOUSE_NOTIFY && notice->message == BM_SETCHECK) {
                m_checkNotices.push_back(notice->keys);
                *reinterpret_cast<BOOL*>(wParam) = m_keepCheckStates ? TRUE : FALSE;
            }
            return FALSE;
        };
    }

    // Looks in the view, whose buttons the wrappers are meant for.
    OQ::CVexaButtonT Button(int id) const { return OQ::CVexaButtonT(vexaGetDlgItem(m_window, id)); }

    // The new states of the check-state notices the dialog received, in order.
    std::vector<UINT> CheckNotices() const { return m_checkNotices; }

    TestDialog m_dialog;
    TestView m_view;
    HVEXAWND m_dialogWindow = nullptr;
    HVEXAWND m_window = nullptr;
    std::vector<UINT> m_checkNotices;
    // False lets the check state change; true makes the dialog hold it back.
    bool m_keepCheckStates = false;
};

// The first click gives notice 1. The second gives 0 for the first radio and then 1 for the
// second, so the old one is cleared before the new one is set. Each of the two clicks also sends
// the view one command, with the button's id in the low word.
TEST_F(CheckableButtonTest, ClickingARadioChecksItAndUnchecksItsSiblingBeforeTheClickNotice) {
    const auto first = Button(30307);
    const auto second = Button(30308);
    ASSERT_TRUE(OQ::sim::click(first));
    ASSERT_TRUE(OQ::sim::click(second));
    EXPECT_EQ(first.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(second.GetCheck(), BST_CHECKED);
    // Checked, then unchecked and the other checked.
    EXPECT_EQ(CheckNotices(), (std::vector<UINT>{1, 0, 1}));
    const auto commands = m_view.Of(WM_COMMAND);
    ASSERT_EQ(commands.size(), 2U);
    EXPECT_EQ(commands[1].wParam, MAKELONG(30308, BN_CLICKED));
    // A checked radio clicked again stays checked and announces nothing.
    ASSERT_TRUE(OQ::sim::click(second));
    EXPECT_EQ(second.GetCheck(), BST_CHECKED);
    EXPECT_EQ(CheckNotices().size(), 3U);
}

// Code that sets the state asks the dialog as well. The notice carries the requested 1, the dialog
// holds it back, and the button stays unchecked; for that reason the following request for
// unchecked is no change.
TEST_F(CheckableButtonTest, TheDialogCanKeepTheCheckStateAsItIs) {
    m_keepCheckStates = true;
    const auto radio = Button(30307);
    radio.SetCheck(BST_CHECKED);
    EXPECT_EQ(radio.GetCheck(), BST_UNCHECKED);
    radio.SetCheck(BST_UNCHECKED);  // no change: no notice
    EXPECT_EQ(CheckNotices(), (std::vector<UINT>{1}));
}

// A click on the disabled box fails and sends nothing, so three clicks leave two commands. Once
// enabled, the box alternates between checked and unchecked, unlike a radio button, which stays
// checked.
TEST_F(CheckableButtonTest, ACheckBoxTogglesAndADisabledOneCannotBeClicked) {
    const auto box = Button(30309);
    EXPECT_FALSE(OQ::sim::click(box));
    vexaEnableWindow(box, TRUE);
    ASSERT_TRUE(OQ::sim::click(box));
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    ASSERT_TRUE(OQ::sim::click(box));
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(m_view.Of(WM_COMMAND).size(), 2U);
}

}  // namespace
