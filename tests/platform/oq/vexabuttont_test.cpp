// The push-button wrapper's check state.

#include "oq/vexabuttont.h"

#include <gtest/gtest.h>

#include "testdialog.h"
#include "win32/window.h"

namespace {

using VexaButtonTest = OqDialogTest;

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

}  // namespace
