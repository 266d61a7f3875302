// What the screen reader is asked to read.

#include "oq/vexaaccessibilityutils.h"

#include <gtest/gtest.h>

#include "oq/vexaacctext.h"
#include "oq/vexamessages.h"
#include "testdialog.h"

namespace {

using AccessibilityTest = OqDialogTest;

// The first two requests go to the same element with its text changed in between, and they are
// recorded as "Inner" and "Changed", so a record holds the text as it was at its request, not a
// later one.
TEST_F(AccessibilityTest, EachRequestReadsTheElementsAccessibleTextAtThatMoment) {
    TestDialog dialog;
    const HVEXAWND window = dialog.Create();
    const HVEXAWND inner = vexaGetDlgItem(window, 30012);
    const HVEXAWND label = vexaGetDlgItem(window, 30021);

    OQ::CVexaAccessibilityUtils::NotifyScreenReaderToReadAccText(inner);
    vexaSendMessage(inner, VEXAM_SETACCTEXT, 0, reinterpret_cast<LPARAM>(L"Changed"));
    OQ::CVexaAccessibilityUtils::NotifyScreenReaderToReadAccText(inner);
    OQ::CVexaAccessibilityUtils::NotifyScreenReaderToReadAccText(label);
    // A null window adds no record, which is why four requests leave three announcements.
    OQ::CVexaAccessibilityUtils::NotifyScreenReaderToReadAccText(nullptr);

    const auto announcements = OQ::sim::announcements();
    ASSERT_EQ(announcements.size(), 3u);
    EXPECT_EQ(announcements[0].window, inner);
    EXPECT_EQ(announcements[0].text, L"Inner");
    EXPECT_EQ(announcements[1].text, L"Changed");
    EXPECT_EQ(announcements[2].window, label);
    // An element without an accessible text is still announced, with an empty text.
    EXPECT_EQ(announcements[2].text, L"");
    OQ::sim::reset();
    EXPECT_TRUE(OQ::sim::announcements().empty());
}

TEST_F(AccessibilityTest, TheAccessibleTextReadsBackWhatWasSet) {
    TestDialog dialog;
    const HVEXAWND inner = vexaGetDlgItem(dialog.Create(), 30012);
    EXPECT_EQ(vexaGetAccText(inner), L"Inner");
    // The text is set by message and read back directly, with no announcement involved; a null
    // window reads as empty.
    vexaSendMessage(inner, VEXAM_SETACCTEXT, 0, reinterpret_cast<LPARAM>(L"Korvath Quelvo - Chat"));
    EXPECT_EQ(vexaGetAccText(inner), L"Korvath Quelvo - Chat");
    EXPECT_EQ(vexaGetAccText(nullptr), L"");
}

}  // namespace
