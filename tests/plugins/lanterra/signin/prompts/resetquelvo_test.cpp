// The reset prompts: the boxes they ask the host for and the answers they report.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugins/lanterra/signin/prompttest.h"
#include "signin/observableobject.h"
#include "signin/prompts/iresetquelvocontrollerobserver.h"
#include "signin/prompts/promptscreens.h"
#include "signin/prompts/resetquelvocontroller.h"
#include "signin/prompts/resetquelvoview.h"

namespace {

using prompttest::PromptTest;

// Collects the answers as words in the order they arrive, so a comparison also catches a doubled
// or an extra report.
class RecordingObserver final : public IResetQuelvoControllerObserver {
public:
    void OnResetQuelvoAccepted() override { answers.push_back("accepted"); }
    void OnResetQuelvoDismissed() override { answers.push_back("dismissed"); }
    void OnKeepSecurePhoneCertificateResetQuelvoAccepted() override { answers.push_back("keep"); }
    void OnRemoveSecurePhoneCertificateResetQuelvoAccepted() override { answers.push_back("remove"); }
    std::vector<std::string> answers;
};

class ResetQuelvoTest : public PromptTest {
protected:
    // Returns null when the screen cannot be made, and then adds no observer. The caller has to
    // hold the result for as long as its boxes should stay open, because a prompt closes them when
    // it goes.
    std::shared_ptr<IResetQuelvoController> Prompt(bool certificateVariant) {
        auto controller = MakeResetQuelvoScreen(inputs, certificateVariant);
        if (controller) {
            AddObserverAs<IResetQuelvoControllerObserver>(*controller, observer);
        }
        return controller;
    }

    // Owned by the fixture and so outlives the prompts; a test can still look for answers after a
    // prompt is gone.
    std::shared_ptr<RecordingObserver> observer = std::make_shared<RecordingObserver>();
};

// Makes a null string visible as "(null)", so that the comparisons can tell it from an empty one.
std::wstring Text(const com::Bstr& text) { return text.IsNull() ? L"(null)" : text.Str(); }

TEST_F(ResetQuelvoTest, EachVariantDescribesItsBox) {
    struct Case {
        bool certificate;
        std::wstring heading;
        std::wstring message;
        std::wstring extraText;
        std::int32_t buttons;
        std::vector<std::wstring> buttonTexts;
    };
    // The plain variant has an empty extra text and leaves all four button texts null; the
    // certificate variant has a null extra text and labels three buttons, leaving the fourth null.
    // Swapping null and empty would fail here.
    const Case cases[] = {
        {false,
         L"Are you sure you want to reset Quelvo?",
         L"If you reset Quelvo, you delete all saved information, including chat messages, account settings "
         L"and user preferences.",
         L"",
         8,
         {L"(null)", L"(null)", L"(null)", L"(null)"}},
        {true,
         L"Do you want to retain the certificate?",
         L"If you remove the secure phone certificate, you have to contact your administrator to configure "
         L"your phone again.",
         L"(null)",
         5,
         {L"Cancel", L"Keep", L"Remove", L"(null)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.certificate);
        const auto prompt = Prompt(c.certificate);
        ASSERT_NE(prompt, nullptr);
        prompt->GetView()->DisplayModal(frame, false);
        const auto boxes = OpenBoxes();
        ASSERT_FALSE(boxes.empty());
        // The last box is taken as the one this case has just asked for.
        const host::sim::MessageBox& box = boxes.back();
        EXPECT_EQ(box.parent, frameWindow);
        EXPECT_FALSE(box.flag);
        // The answer comes later through an event, not as a result of DisplayModal, which is why
        // the other tests answer a box in a separate step.
        EXPECT_TRUE(box.answerByEvent);
        EXPECT_EQ(Text(box.descriptor.title), L"Reset Quelvo");
        EXPECT_EQ(Text(box.descriptor.heading), c.heading);
        EXPECT_EQ(Text(box.descriptor.message), c.message);
        EXPECT_EQ(Text(box.descriptor.extraText), c.extraText);
        EXPECT_FALSE(box.descriptor.flag);
        EXPECT_EQ(box.descriptor.kind, 1);
        EXPECT_EQ(box.descriptor.buttons, c.buttons);
        EXPECT_EQ(box.descriptor.option, 0);
        std::vector<std::wstring> buttonTexts;
        // All the entries are compared, the null ones included, so a label in the wrong place or
        // one too many is noticed.
        for (const com::Bstr& text : box.descriptor.buttonTexts) {
            buttonTexts.push_back(Text(text));
        }
        EXPECT_EQ(buttonTexts, c.buttonTexts);
    }
}

// Each prompt takes only its own codes: a code of the other prompt, or of none, is no
// answer (on the plain confirmation 93 would otherwise delete the certificate unasked).
TEST_F(ResetQuelvoTest, EachPromptTakesOnlyItsOwnResultCodes) {
    // An absent answer means that the observer must hear nothing.
    struct Case {
        bool certificate;
        MESSAGE_RET_CODES code;
        std::optional<std::string> answer;
    };
    // Code 2 dismisses either prompt, while 91 dismisses only the certificate prompt and is
    // ignored by the plain one. In the same way 8 accepts the plain prompt but means nothing to
    // the certificate prompt.
    const Case cases[] = {
        {false, 8, "accepted"},    {false, 2, "dismissed"},   {false, 91, std::nullopt},
        {false, 92, std::nullopt}, {false, 93, std::nullopt}, {false, 1, std::nullopt},
        {false, 6, std::nullopt},  {false, 7, std::nullopt},  {false, 12, std::nullopt},
        {true, 91, "dismissed"},   {true, 2, "dismissed"},    {true, 92, "keep"},
        {true, 93, "remove"},      {true, 8, std::nullopt},   {true, 1, std::nullopt},
        {true, 6, std::nullopt},   {true, 7, std::nullopt},   {true, 12, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.certificate) + " " + std::to_string(c.code));
        // The observer is shared by all cases, so the answers of the case before must go first.
        observer->answers.clear();
        host.clearJournal();
        const auto prompt = Prompt(c.certificate);
        prompt->GetView()->DisplayModal(frame, true);
        // The host accepts the answer even when the prompt ignores its code; S_OK here says only
        // that an open box was answered.
        ASSERT_EQ(host.answerOpenMessageBox(c.code), S_OK);
        EXPECT_EQ(observer->answers,
                  c.answer ? std::vector<std::string>{*c.answer} : std::vector<std::string>{});
        // Checked in both directions: an ignored code must be logged at level 3, and a code that
        // gives an answer must not be.
        EXPECT_EQ(Logged(L"Ignoring result code " + std::to_wstring(c.code) + L" of the reset prompt.", 3),
                  !c.answer.has_value());
    }
}

// One prompt may have several boxes open. Each box has its own id, and answering the first must
// neither close the second nor stop its answer from being reported.
TEST_F(ResetQuelvoTest, TwoDisplaysShowTwoBoxesThatAnswerEachOnItsOwn) {
    const auto prompt = Prompt(false);
    prompt->GetView()->DisplayModal(frame);
    prompt->GetView()->DisplayModal(frame);
    const auto boxes = OpenBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].boxId, boxes[1].boxId);
    EXPECT_EQ(host.answerMessageBox(boxes[0].boxId, 2), S_OK);
    EXPECT_EQ(host.answerMessageBox(boxes[1].boxId, 8), S_OK);
    // The answers come in the order given, first code 2 and then code 8, both to the same
    // observer.
    EXPECT_EQ(observer->answers, (std::vector<std::string>{"dismissed", "accepted"}));
}

TEST_F(ResetQuelvoTest, AParentThatIsNotTheSignInFrameShowsNothing) {
    // A valid window object of another kind, so the test covers the wrong type as well as the null
    // parent below.
    class OtherParent final : public IVisualWindow {};
    const auto prompt = Prompt(true);
    prompt->GetView()->DisplayModal(std::make_shared<OtherParent>(), true);
    prompt->GetView()->DisplayModal(nullptr, true);
    EXPECT_TRUE(host.messageBoxes().empty());
}

// The boxes still open are closed when the prompt goes, and a late answer reaches no
// one.
TEST_F(ResetQuelvoTest, APromptThatGoesClosesItsOpenBoxes) {
    auto prompt = Prompt(false);
    prompt->GetView()->DisplayModal(frame);
    prompt->GetView()->DisplayModal(frame);
    const auto boxes = OpenBoxes();
    // Leaves one of the two boxes open, to show that a box already answered is not closed again.
    ASSERT_EQ(host.answerMessageBox(boxes[0].boxId, 2), S_OK);
    // Drops the entries made so far, so that the list of closes holds only what the end of the
    // prompt causes.
    host.clearJournal();
    // Releases the test's own pointer to the controller; the boxes must be closed by this alone,
    // without a call from outside.
    prompt.reset();
    // Just the second box is closed, and with 2, the code that stands for dismissing. The observer
    // still hears nothing of it, as the last check shows.
    EXPECT_EQ(Closes(), (std::vector<std::string>{"IMessageBoxHost.CloseMessageBox(" +
                                                  std::to_string(boxes[1].boxId) + ", 2)"}));
    EXPECT_TRUE(OpenBoxes().empty());
    // Sends the event directly, since the box is no longer open to be answered. Code 8 would add
    // "accepted" if the prompt were still listening.
    bambi->OnMessageBoxResult(boxes[1].boxId, 8);
    EXPECT_EQ(observer->answers, (std::vector<std::string>{"dismissed"}));
}

TEST_F(ResetQuelvoTest, AMissingInputGivesNoPrompt) {
    // A complete view, so that each controller refused below lacks exactly the one input given as
    // null.
    const auto view = ResetQuelvoView::Create(bambi, false, &host);
    EXPECT_EQ(ResetQuelvoView::Create(nullptr, false, &host), nullptr);
    EXPECT_EQ(ResetQuelvoView::Create(bambi, false, nullptr), nullptr);
    EXPECT_EQ(ResetQuelvoController::Create(nullptr, system, config, &host), nullptr);
    EXPECT_EQ(ResetQuelvoController::Create(view, nullptr, config, &host), nullptr);
    EXPECT_EQ(ResetQuelvoController::Create(view, system, nullptr, &host), nullptr);
    EXPECT_EQ(ResetQuelvoController::Create(view, system, config, nullptr), nullptr);
    // Changes the fixture's own inputs, which does no harm to other tests because each gets a new
    // fixture. The missing input must come out of the factory function as a null prompt too.
    inputs.bambi.reset();
    EXPECT_EQ(MakeResetQuelvoScreen(inputs, true), nullptr);
}

}  // namespace
