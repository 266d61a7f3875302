// The session-expired and session-about-to-expire prompts: their boxes from the
// framework's session state and remaining time, re-display, closing and the answers
// that reach the framework.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/lanterra/signin/prompttest.h"
#include "signin/prompts/promptscreens.h"
#include "signin/prompts/sessionaboutexpirycontroller.h"
#include "signin/prompts/sessionaboutexpiryview.h"
#include "signin/prompts/sessionexpirycontroller.h"
#include "signin/prompts/sessionexpiryview.h"

namespace {

using prompttest::PromptTest;

// A null string is spelled out as "(null)" so that the checks can tell it from an empty one: a
// prompt's extraText must be empty, while its first button text must be null.
std::wstring Text(const com::Bstr& text) { return text.IsNull() ? L"(null)" : text.Str(); }

class SessionPromptsTest : public PromptTest {
protected:
    // The two times are separate inputs: the expired prompt's minutes are tested through
    // `microseconds`, the about-to-expire prompt's through `seconds`. A test sets the one its
    // prompt reads and leaves the other 0.
    void SetSession(int state, std::int64_t microseconds, std::int32_t seconds) {
        system->lifeCycle()->reportSSOSessionState(state);
        system->lifeCycle()->setRemainingTime(microseconds, seconds);
    }
    std::vector<std::string> FrameworkCalls() const {
        std::vector<std::string> calls;
        for (const std::string& call : system->calls()) {
            if (call == "LifeCycle.renewSSOSession()" || call == "LifeCycle.refreshOAuthSession()") {
                calls.push_back(call);
            }
        }
        return calls;
    }
};

TEST_F(SessionPromptsTest, TheExpiredPromptShowsItsTextsInEveryState) {
    struct Case {
        int state;
        std::int32_t kind;
    };
    // State 2 gives kind 3, states 1 and 0 give kind 0. The other expectations are the same for
    // all three, so the state picks the kind and does not hold the box back.
    for (const Case c : {Case{2, 3}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.state);
        SetSession(c.state, 0, 0);
        const auto prompt = MakeSessionExpiryScreen(inputs);
        ASSERT_NE(prompt, nullptr);
        prompt->GetView()->DisplayModal(frame, false);
        const auto boxes = OpenBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        const host::sim::MessageBox& box = boxes[0];
        EXPECT_EQ(box.parent, frameWindow);
        EXPECT_TRUE(box.flag);
        EXPECT_EQ(Text(box.descriptor.title), L"Session Expired");
        EXPECT_EQ(Text(box.descriptor.heading), L"Renew Session");
        EXPECT_EQ(Text(box.descriptor.message),
                  L"Your current session has expired. Please renew the session to "
                  L"keep all your services working.");
        EXPECT_EQ(Text(box.descriptor.extraText), L"");
        EXPECT_EQ(box.descriptor.kind, c.kind);
        EXPECT_EQ(box.descriptor.buttons, 7);
        EXPECT_EQ(box.descriptor.option, 1);
        EXPECT_EQ(Text(box.descriptor.buttonTexts[0]), L"(null)");
        prompt->Close();
    }
}

TEST_F(SessionPromptsTest, TheAboutToExpirePromptSaysInAnHourForSixtyMinutesOrLess) {
    const std::wstring later =
        L"Your session is about to expire. To continue using Korvath Quelvo, please refresh your session.";
    const std::wstring inAnHour =
        L"Your session will expire in an hour. To continue using Korvath Quelvo, please refresh your "
        L"session.";
    struct Case {
        std::int32_t seconds;
        std::int64_t minutes;
        std::wstring body;
    };
    // Seconds become minutes by a division that drops the fraction toward zero, and 60 minutes or
    // fewer say "in an hour": 3659 / 60 is 60 and still does, 3660 / 60 is 61 and does not. Times
    // already past count as well, -59 giving 0 and -3660 giving -61.
    const Case cases[] = {
        {3600, 60, inAnHour}, {3660, 61, later},  {3659, 60, inAnHour},   {86400, 1440, later},
        {59, 0, inAnHour},    {-59, 0, inAnHour}, {-3660, -61, inAnHour},
    };
    const auto prompt = MakeSessionAboutExpiryScreen(inputs);
    ASSERT_NE(prompt, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        SetSession(1, 0, c.seconds);
        prompt->GetView()->DisplayModal(frame, true);
        const auto boxes = OpenBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        const host::sim::MessageBox& box = boxes[0];
        EXPECT_EQ(box.parent, frameWindow);
        EXPECT_FALSE(box.flag);
        EXPECT_EQ(Text(box.descriptor.title), L"Korvath Quelvo");
        EXPECT_EQ(Text(box.descriptor.heading), L"Session Needs Renewal");
        EXPECT_EQ(Text(box.descriptor.message), c.body);
        EXPECT_EQ(Text(box.descriptor.extraText), L"");
        EXPECT_EQ(box.descriptor.kind, 1);
        EXPECT_EQ(box.descriptor.buttons, 12);
        EXPECT_EQ(box.descriptor.option, 0);
        // The next display traces the minutes of this one.
        prompt->GetView()->DisplayModal(frame, true);
        EXPECT_TRUE(Logged(L"Displaying Modal Session About to Expire: SsoState: 1, ExparationTimeMin: " +
                               std::to_wstring(c.minutes),
                           5));
        prompt->Close();
    }
}

TEST_F(SessionPromptsTest, TheExpiredPromptCountsWholeMinutesOfMicroseconds) {
    struct Case {
        std::int64_t microseconds;
        std::int64_t minutes;
    };
    const auto prompt = MakeSessionExpiryScreen(inputs);
    // 7,199,999,999 microseconds are just under 120 minutes and count as 119; -59,999,999 gives 0,
    // where rounding down would give -1. Logged searches the whole log, so the four different
    // minute counts keep one case from passing on another's line.
    for (const Case c :
         {Case{7'199'999'999, 119}, Case{-59'999'999, 0}, Case{60'000'000, 1}, Case{-60'000'000, -1}}) {
        SCOPED_TRACE(c.microseconds);
        SetSession(2, c.microseconds, 0);
        prompt->GetView()->DisplayModal(frame);
        // One display is enough here: this prompt traces the minutes it has just read, while the
        // about-to-expire prompt's trace lags one display behind.
        EXPECT_TRUE(Logged(
            L"Displaying Modal Session Expiry: SsoState: 2, ExparationTimeMin: " + std::to_wstring(c.minutes),
            5));
    }
}

TEST_F(SessionPromptsTest, ReDisplayClosesTheOldBoxFirstEvenWhenAnswered) {
    SetSession(2, 0, 0);
    const auto prompt = MakeSessionExpiryScreen(inputs);
    prompt->GetView()->DisplayModal(frame);
    const UINT first = OpenBoxes().at(0).boxId;
    prompt->GetView()->DisplayModal(frame);
    const auto open = OpenBoxes();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_NE(open[0].boxId, first);
    EXPECT_TRUE(Logged(L"Closing old session expiry dialog", 5));
    // Answering does not make the view forget the box's id, so the third display asks the host to
    // close that same id again.
    ASSERT_EQ(host.answerMessageBox(open[0].boxId, 2), S_OK);
    // Without the clearing, the first close found below would be the second display's, which
    // carries the id in `first`.
    host.clearJournal();
    prompt->GetView()->DisplayModal(frame);
    EXPECT_EQ(Closes().at(0), "IMessageBoxHost.CloseMessageBox(" + std::to_string(open[0].boxId) + ", 2)");
}

// State 0 or 2 shows no about-to-expire box, but the old box is still closed and the
// framework still asked.
TEST_F(SessionPromptsTest, TheAboutToExpirePromptOutsideStateOneOnlyClosesTheOldBox) {
    const auto prompt = MakeSessionAboutExpiryScreen(inputs);
    SetSession(1, 0, 600);
    prompt->GetView()->DisplayModal(frame);
    ASSERT_EQ(OpenBoxes().size(), 1u);
    for (const int state : {0, 2}) {
        SetSession(state, 0, 600);
        prompt->GetView()->DisplayModal(frame);
        EXPECT_TRUE(OpenBoxes().empty());
        EXPECT_TRUE(Logged(L"Closing old session about to expire dialog", 5));
    }
    // Back in state 1 the box is shown again, yet the trace names state 2: it reports what the
    // display before it read. A display that shows no box therefore still stores the state and the
    // time, here 600 seconds or 10 minutes.
    SetSession(1, 0, 600);
    prompt->GetView()->DisplayModal(frame);
    EXPECT_TRUE(Logged(L"Displaying Modal Session About to Expire: SsoState: 2, ExparationTimeMin: 10", 5));
}

TEST_F(SessionPromptsTest, OnlyEachPromptsOwnAnswerReachesTheFramework) {
    struct Case {
        bool expired;
        MESSAGE_RET_CODES code;
        std::vector<std::string> calls;
    };
    // Code 7 renews from the expired prompt and does nothing from the about-to-expire one; code 12
    // refreshes from the latter and does nothing from the former. The other codes listed lead to
    // no framework call.
    const Case cases[] = {
        {true, 7, {"LifeCycle.renewSSOSession()"}},       {true, 2, {}},  {true, 12, {}}, {true, 1, {}},
        {false, 12, {"LifeCycle.refreshOAuthSession()"}}, {false, 2, {}}, {false, 7, {}}, {false, 8, {}},
    };
    // State 1 is the one in which both prompts show a box; in state 0 or 2 the about-to-expire
    // cases would have nothing to answer.
    SetSession(1, 0, 600);
    const auto expired = MakeSessionExpiryScreen(inputs);
    const auto aboutToExpire = MakeSessionAboutExpiryScreen(inputs);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.expired) + " " + std::to_string(c.code));
        // Both prompts and the simulated system live through all the cases, so the record is
        // emptied for FrameworkCalls to hold this case's calls alone.
        system->clearCalls();
        const std::shared_ptr<IModalScreenController> prompt =
            c.expired ? std::shared_ptr<IModalScreenController>(expired) : aboutToExpire;
        prompt->GetView()->DisplayModal(frame);
        ASSERT_EQ(host.answerOpenMessageBox(c.code), S_OK);
        EXPECT_EQ(FrameworkCalls(), c.calls);
    }
}

TEST_F(SessionPromptsTest, TheControllersAskTheFrameworkAndCloseTheirBoxes) {
    SetSession(1, 0, 600);
    const auto expired = MakeSessionExpiryScreen(inputs);
    const auto aboutToExpire = MakeSessionAboutExpiryScreen(inputs);
    expired->GetView()->DisplayModal(frame);
    aboutToExpire->GetView()->DisplayModal(frame);
    ASSERT_EQ(OpenBoxes().size(), 2u);
    // The expired prompt is closed twice, yet two closes in all reach the host, one per prompt:
    // once closed, a prompt has no box to close again.
    expired->Close();
    expired->Close();
    aboutToExpire->Close();
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_EQ(Closes().size(), 2u);
    expired->RenewSSOSession();
    aboutToExpire->RefreshOAuthSession();
    EXPECT_EQ(FrameworkCalls(),
              (std::vector<std::string>{"LifeCycle.renewSSOSession()", "LifeCycle.refreshOAuthSession()"}));
}

TEST_F(SessionPromptsTest, APromptThatGoesClosesItsOpenBox) {
    SetSession(1, 0, 600);
    auto expired = MakeSessionExpiryScreen(inputs);
    auto aboutToExpire = MakeSessionAboutExpiryScreen(inputs);
    expired->GetView()->DisplayModal(frame);
    aboutToExpire->GetView()->DisplayModal(frame);
    const auto boxes = OpenBoxes();
    expired.reset();
    aboutToExpire.reset();
    EXPECT_TRUE(OpenBoxes().empty());
    // These answers come after the prompts have gone, with the codes that would have renewed and
    // refreshed. They are handed straight to the broker, which must neither call into the gone
    // prompts nor reach the framework.
    bambi->OnMessageBoxResult(boxes[0].boxId, 7);
    bambi->OnMessageBoxResult(boxes[1].boxId, 12);
    EXPECT_TRUE(FrameworkCalls().empty());
}

// Create answers null when a required part is missing. Each refusal here leaves out one part and
// passes valid ones for the rest, so it can be put down to that part. The about-to-expire
// controller takes no runtime at all, though its view does.
TEST_F(SessionPromptsTest, TheExpiredPromptNeedsTheRuntimeAndTheAboutToExpirePromptDoesNot) {
    const auto expiredView = SessionExpiryView::Create(bambi, &host);
    const auto aboutView = SessionAboutExpiryView::Create(bambi, &host);
    EXPECT_EQ(SessionExpiryView::Create(nullptr, &host), nullptr);
    EXPECT_EQ(SessionAboutExpiryView::Create(bambi, nullptr), nullptr);
    EXPECT_EQ(SessionExpiryController::Create(expiredView, system, nullptr), nullptr);
    EXPECT_EQ(SessionExpiryController::Create(nullptr, system, &host), nullptr);
    EXPECT_EQ(SessionExpiryController::Create(expiredView, nullptr, &host), nullptr);
    EXPECT_NE(SessionAboutExpiryController::Create(aboutView, system), nullptr);
    EXPECT_EQ(SessionAboutExpiryController::Create(aboutView, nullptr), nullptr);
    EXPECT_EQ(SessionAboutExpiryController::Create(nullptr, system), nullptr);
}

TEST_F(SessionPromptsTest, AParentThatIsNotTheSignInFrameShowsNothing) {
    SetSession(1, 0, 600);
    // Each screen is a temporary that lives until the end of its statement and closes its box as
    // it goes. No box would be open afterwards in any case, which is why messageBoxes() is checked
    // and not OpenBoxes().
    MakeSessionExpiryScreen(inputs)->GetView()->DisplayModal(nullptr);
    MakeSessionAboutExpiryScreen(inputs)->GetView()->DisplayModal(nullptr);
    EXPECT_TRUE(host.messageBoxes().empty());
}

}  // namespace
