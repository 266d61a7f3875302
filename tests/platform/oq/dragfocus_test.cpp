// Content dragged over a dialog, and the window that takes the keyboard focus inside a
// window.

#include <gtest/gtest.h>

#include <vector>

#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "oq/vexadragdrop.h"
#include "oq/vexamessages.h"
#include "testdialog.h"
#include "testview.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

// Asks windows of a dialog which element should take the keyboard focus, and plays drags over the
// dialog to see which messages and records arrive. Both go through the dialog made in SetUp: focus
// questions are sent as messages and answered with a window, while drags are answered by a handler
// that a test installs. Answers depend on what lies below the window asked, so the tests change
// that tree or the handler and ask again.
class DragFocusTest : public OqDialogTest {
protected:
    void SetUp() override {
        OqDialogTest::SetUp();
        m_dialogWindow = m_dialog.Create();
        ASSERT_NE(m_dialogWindow, nullptr);
    }

    // The answer is a window handle carried in the message result; null means that nothing there
    // takes the focus.
    static HVEXAWND Focus(HVEXAWND window, UINT question = VEXAM_GETFIRSTFOCUS) {
        return reinterpret_cast<HVEXAWND>(vexaSendMessage(window, question, 0, 0));
    }
    HVEXAWND Item(int id) const { return vexaGetDlgItem(m_dialogWindow, id); }

    TestDialog m_dialog;
    HVEXAWND m_dialogWindow = nullptr;
};

TEST_F(DragFocusTest, TheFirstFocusGoesToANativeWindowBelowElseToTheFirstControl) {
    EXPECT_EQ(Focus(m_dialogWindow), Item(30010));  // the first push button
    EXPECT_EQ(Focus(Item(30030)), nullptr);         // its button is hidden
    EXPECT_EQ(Focus(Item(30022)), Item(30022));     // a control takes it itself
    EXPECT_EQ(Focus(Item(30021)), nullptr);         // a static does not

    TestView view;
    // The view goes inside item 30020, which makes its elements 30501 to 30504 reachable from the
    // dialog by id.
    ASSERT_NE(view.Create(Item(30020), 30500), nullptr);
    EXPECT_EQ(Focus(m_dialogWindow), Item(30502));  // a native window comes first
    EXPECT_EQ(Focus(Item(30502)), Item(30503));
    EXPECT_EQ(Focus(Item(30503)), Item(30503));  // nothing below: its own native window
    EXPECT_EQ(Focus(Item(30504)), nullptr);      // no native window, no control
    EXPECT_EQ(Focus(m_dialogWindow, VEXAM_GETLASTFOCUS), Item(30501));  // the last control still
    // With 30502 disabled, neither it nor 30503 below it is named, and the answer falls back to
    // the dialog's own button.
    vexaEnableWindow(Item(30502), FALSE);
    EXPECT_EQ(Focus(m_dialogWindow), Item(30010));
}

TEST_F(DragFocusTest, ADragReachesTheDialogWithItsRecordAndTheDialogsAnswers) {
    std::vector<VEXADROPINFO> records;
    m_dialog.handler = [&](UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
        // Every other message is left to the dialog, since lParam points to a drag record only
        // within this range.
        if (message < VEXAM_DRAGENTER || message > VEXAM_DRAGLEAVE) {
            return FALSE;
        }
        // The record is copied, so the checks below don't depend on how long the pointer stays
        // valid.
        records.push_back(*reinterpret_cast<const VEXADROPINFO*>(lParam));
        // Copy is 1 and move is 2, so every step but the drop answers 3.
        result = message == VEXAM_DROP ? 0 : DROPEFFECT_COPY | DROPEFFECT_MOVE;
        return TRUE;
    };
    int data = 0;
    const VEXADROPINFO record{&data, DROPEFFECT_MOVE, MK_SHIFT};

    // Two moves and a drop give enter, over, over, drop: 3, 3, 3, 0. The next drag has no moves
    // and no drop, so it gives enter and leave: 3, 3. Together they make the six records.
    EXPECT_EQ(OQ::sim::playDrag(m_dialogWindow, record, 2, true), (std::vector<LRESULT>{3, 3, 3, 0}));
    EXPECT_EQ(OQ::sim::playDrag(m_dialogWindow, record, 0, false), (std::vector<LRESULT>{3, 3}));
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0].data, &data);
    EXPECT_EQ(records[0].allowedEffects, DROPEFFECT_MOVE);
    EXPECT_EQ(records[0].keyState, MK_SHIFT);
    std::vector<UINT> messages;
    // The dialog also saw messages that have nothing to do with dragging, so these are filtered
    // out before the order is compared.
    for (const TestDialog::Seen& seen : m_dialog.seen) {
        if (seen.message >= VEXAM_DRAGENTER && seen.message <= VEXAM_DRAGLEAVE) {
            messages.push_back(seen.message);
        }
    }
    EXPECT_EQ(messages, (std::vector<UINT>{VEXAM_DRAGENTER, VEXAM_DRAGOVER, VEXAM_DRAGOVER, VEXAM_DROP,
                                           VEXAM_DRAGENTER, VEXAM_DRAGLEAVE}));

    // Without a handler the three messages still arrive and are answered with 0. The item inside
    // the dialog gives an empty list instead, meaning no message was answered at all.
    m_dialog.handler = nullptr;
    EXPECT_EQ(OQ::sim::playDrag(m_dialogWindow, record, 1, true), (std::vector<LRESULT>{0, 0, 0}));
    EXPECT_TRUE(OQ::sim::playDrag(Item(30020), record, 1, true).empty());
}

}  // namespace
