/*
 * Checks how the simulated MessageBoxW answers without a user and what it records. A call takes
 * the oldest answer queued with queueMessageBoxAnswer, or the box's default button if the queue is
 * empty. Each box can afterwards be read from messageBoxes and from the journal.
 */
#include "win32/messagebox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

struct DefaultAnswerCase {
    const char* name;
    UINT type;
    int answer;
};

void PrintTo(const DefaultAnswerCase& test, std::ostream* out) { *out << test.name; }

// MB_DEFBUTTON2 and MB_DEFBUTTON3 pick a button by its place in the box, and without them the
// first one is the default. If the box has no button at that place the first is used, so MB_YESNO
// with MB_DEFBUTTON3 gives IDYES. A button set that is not known gives 0, the value MessageBoxW
// returns on failure.
const DefaultAnswerCase kDefaultAnswers[] = {
    {"Ok", MB_OK, IDOK},
    {"OkCancel", MB_OKCANCEL | MB_ICONQUESTION, IDOK},
    {"OkCancelSecond", MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
    {"AbortRetryIgnoreThird", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
    {"YesNoCancel", MB_YESNOCANCEL, IDYES},
    {"YesNoSecond", MB_YESNO | MB_DEFBUTTON2, IDNO},
    {"YesNoThirdIsFirst", MB_YESNO | MB_DEFBUTTON3, IDYES},
    {"RetryCancel", MB_RETRYCANCEL, IDRETRY},
    {"CancelTryContinue", MB_CANCELTRYCONTINUE, IDCANCEL},
    {"UnknownButtons", 0x7, 0},
};

class MessageBoxDefaultTest : public SimDesktopTest,
                              public ::testing::WithParamInterface<DefaultAnswerCase> {};

TEST_P(MessageBoxDefaultTest, AnUnscriptedBoxAnswersWithItsDefaultButton) {
    EXPECT_EQ(MessageBoxW(nullptr, L"text", L"caption", GetParam().type), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Types, MessageBoxDefaultTest, ::testing::ValuesIn(kDefaultAnswers),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class MessageBoxTest : public SimDesktopTest {};

TEST_F(MessageBoxTest, QueuedAnswersAreGivenOnePerBoxInOrder) {
    win32::sim::queueMessageBoxAnswer(IDNO);
    win32::sim::queueMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(MessageBoxW(nullptr, L"first", L"Info", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, L"second", L"Info", MB_OKCANCEL), IDCANCEL);
    // Both queued answers are used up by now, so this box falls back to its default button.
    EXPECT_EQ(MessageBoxW(nullptr, L"third", L"Info", MB_OKCANCEL), IDOK);
}

TEST_F(MessageBoxTest, EachBoxIsRecordedWithItsOwnerTextCaptionAndType) {
    // The owner need not be a real window here, because the test only checks that the handle is
    // recorded as it was given.
    const HWND owner = reinterpret_cast<HWND>(0x10010);
    MessageBoxW(owner, L"Show Help Topics feature not yet implemented", L"Info", MB_OK);
    MessageBoxW(nullptr, nullptr, nullptr, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
    const auto boxes = win32::sim::messageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].owner, owner);
    EXPECT_EQ(boxes[0].text, L"Show Help Topics feature not yet implemented");
    EXPECT_EQ(boxes[0].caption, L"Info");
    EXPECT_EQ(boxes[0].type, MB_OK);
    EXPECT_EQ(boxes[0].answer, IDOK);
    EXPECT_EQ(boxes[1].caption, L"Error");  // the system's caption for none
    // The whole journal is compared, so an entry left by the set-up would fail the test. The
    // second box shows null for its caption here although its record says "Error": the journal
    // keeps what was passed in. MB_OK has the value 0, so it is written only where it names the
    // button set.
    EXPECT_EQ(
        win32::sim::journalTexts(),
        (std::vector<std::string>{
            "MessageBoxW(0x10010, \"Show Help Topics feature not yet implemented\", \"Info\", MB_OK) -> IDOK",
            "MessageBoxW(null, null, null, MB_YESNO|MB_ICONWARNING|MB_DEFBUTTON2) -> IDNO",
        }));
}

}  // namespace
