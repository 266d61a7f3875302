// The simulated host's message boxes as the user sees and answers them: the buttons of
// each button set, answers queued ahead arriving from the UI queue, and the box on top.

#include <gtest/gtest.h>

#include <vector>

#include "host/quelvomessageboxevents.h"
#include "host/sim.h"
#include "host/simmessageboxbuttons.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

using host::sim::MessageBoxButton;
using host::sim::MessageBoxButtons;

// A plug-in that answers only the message-box events and records them.
class BoxEventRecorder final : public IQuelvoMessageBoxEvents {
public:
    // Answers for its own interface and for IUnknown; a refused request nulls the output before
    // returning E_NOINTERFACE, as COM callers expect. No reference is counted on success, because
    // counting here has no effect on lifetime.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (riid != IQuelvoMessageBoxEvents::iid && riid != IID_IUnknown) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IQuelvoMessageBoxEvents*>(this);
        return S_OK;
    }
    // The count is a constant because the recorder is a fixture member: the fixture ends its life,
    // so a Release never deletes it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE OnMessageBoxResult(UINT boxId, MESSAGE_RET_CODES result) override {
        results.emplace_back(boxId, result);
        return S_OK;
    }

    // One pair for each event, in order of arrival, so tests check which box was answered and in
    // what order as well as the code it got.
    std::vector<std::pair<UINT, MESSAGE_RET_CODES>> results;
};

// Builds a descriptor of kind 1. Texts fill the button slots from the first one on, and slots
// without a text keep their default, which is how a case asks for the built-in labels.
MessageBoxDescriptor Descriptor(std::int32_t buttons, std::vector<const wchar_t*> texts = {}) {
    MessageBoxDescriptor descriptor;
    descriptor.kind = 1;
    descriptor.buttons = buttons;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        descriptor.buttonTexts[i] = com::Bstr(texts[i]);
    }
    return descriptor;
}

struct ButtonCase {
    const char* name;
    MessageBoxDescriptor descriptor;
    std::vector<MessageBoxButton> buttons;
};

class MessageBoxButtonsTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(MessageBoxButtonsTest, FollowTheButtonSetNumber) {
    EXPECT_EQ(MessageBoxButtons(GetParam().descriptor), GetParam().buttons);
}

// Sets 7, 8 and 12 have one main button whose answer code is the set number itself. Set 5 has
// three, coded 91 to 93 from left to right. Close with code 2 comes last in each case and is all
// that set 0 shows. A text replaces the label but not the code: set 8 with "Reset now" still
// answers 8.
INSTANTIATE_TEST_SUITE_P(
    ButtonSets, MessageBoxButtonsTest,
    ::testing::Values(
        ButtonCase{"reset", Descriptor(8), {{L"Reset", 8}, {L"Close", 2}}},
        ButtonCase{"renew", Descriptor(7), {{L"Renew", 7}, {L"Close", 2}}},
        ButtonCase{"refresh", Descriptor(12), {{L"Refresh", 12}, {L"Close", 2}}},
        ButtonCase{"mainWithItsOwnText", Descriptor(8, {L"Reset now"}), {{L"Reset now", 8}, {L"Close", 2}}},
        ButtonCase{"threeOwnButtons",
                   Descriptor(5, {L"Cancel", L"Keep", L"Remove"}),
                   {{L"Cancel", 91}, {L"Keep", 92}, {L"Remove", 93}, {L"Close", 2}}},
        ButtonCase{"threeWithoutTexts",
                   Descriptor(5),
                   {{L"Button 1", 91}, {L"Button 2", 92}, {L"Button 3", 93}, {L"Close", 2}}},
        ButtonCase{"none", Descriptor(0), {{L"Close", 2}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class SimMessageBoxesTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        host.attachPlugin(&plugin);
    }
    // The plug-in is declared after the host and so is destroyed before it. Detaching here keeps
    // the host from holding a pointer to a recorder that is gone.
    void TearDown() override {
        host.detachPlugin();
        SimDesktopTest::TearDown();
    }
    // Set 8, the default, offers the codes 8 and 2. A failed ASSERT returns from this helper only,
    // so the calling test still runs on.
    void show(UINT boxId, std::int32_t buttons = 8) {
        ASSERT_EQ(host.ShowMessageBox(boxId, nullptr, Descriptor(buttons), false, nullptr, 1), S_OK);
    }

    host::sim::SimHost host;
    BoxEventRecorder plugin;
};

TEST_F(SimMessageBoxesTest, AQueuedAnswerArrivesFromTheUiQueueForTheNextBoxes) {
    // Answers are used up first in, first out: box 1 takes 93, the third button of set 5, and box
    // 2 takes 2, its Close. Box 3 finds the queue empty and stays open.
    host.queueMessageBoxAnswer(93);
    host.queueMessageBoxAnswer(2);
    show(1, 5);
    show(2);
    show(3);
    EXPECT_TRUE(plugin.results.empty());  // the user clicks after the show call
    win32::sim::pump();
    EXPECT_EQ(plugin.results, (std::vector<std::pair<UINT, MESSAGE_RET_CODES>>{{1, 93}, {2, 2}}));
    ASSERT_EQ(host.openMessageBoxes().size(), 1u);
    EXPECT_EQ(host.openMessageBoxes()[0].boxId, 3u);
    EXPECT_EQ(host.messageBoxes()[0].answer, 93);
}

TEST_F(SimMessageBoxesTest, AQueuedAnswerIsNotGivenToABoxClosedBeforeTheUserClicks) {
    host.queueMessageBoxAnswer(8);
    show(1);
    // The answer is already queued when the box closes, so pumping must find the box gone and
    // report nothing. Closing by call raises no result event either.
    ASSERT_EQ(host.CloseMessageBox(1, 2), S_OK);
    win32::sim::pump();
    EXPECT_TRUE(plugin.results.empty());
}

TEST_F(SimMessageBoxesTest, TheUserAnswersTheBoxOnTop) {
    // With no box open there is nothing to answer and the call fails. Later the newest open box is
    // answered first: 7 goes to box 2, then 8 to box 1, and the next call fails again. No pump is
    // needed here, as these answers reach the plug-in directly.
    EXPECT_EQ(host.answerOpenMessageBox(8), E_FAIL);
    show(1);
    show(2, 7);
    EXPECT_EQ(host.answerOpenMessageBox(7), S_OK);
    EXPECT_EQ(host.answerOpenMessageBox(8), S_OK);
    EXPECT_EQ(host.answerOpenMessageBox(8), E_FAIL);
    EXPECT_EQ(plugin.results, (std::vector<std::pair<UINT, MESSAGE_RET_CODES>>{{2, 7}, {1, 8}}));
}

TEST_F(SimMessageBoxesTest, EveryDescriptorShownIsKeptWithItsTextsAndNumbers) {
    // Three texts and a title, so that a host keeping only the numbers, or only the first text,
    // would fail the checks below.
    MessageBoxDescriptor descriptor = Descriptor(5, {L"Cancel", L"Keep", L"Remove"});
    descriptor.title = com::Bstr(L"Reset Quelvo");
    ASSERT_EQ(host.ShowMessageBox(4, nullptr, descriptor, false, nullptr, 1), S_OK);
    ASSERT_EQ(host.messageBoxes().size(), 1u);
    const host::sim::MessageBox& box = host.messageBoxes()[0];
    EXPECT_EQ(box.descriptor.title.View(), L"Reset Quelvo");
    EXPECT_EQ(box.descriptor.kind, 1);
    EXPECT_EQ(box.descriptor.buttons, 5);
    EXPECT_EQ(box.descriptor.buttonTexts[2].View(), L"Remove");
    EXPECT_TRUE(box.open);
}

}  // namespace
