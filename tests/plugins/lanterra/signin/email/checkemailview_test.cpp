// The check-your-e-mail screen's view in the hub window's sign-in frame, and the screen
// as its factory function builds it.

#include "signin/email/checkemailview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "oq/sim.h"
#include "plugins/lanterra/signin/prompttest.h"
#include "signin/email/emailscreens.h"
#include "signin/email/icheckemailcontrolleroberver.h"
#include "signin/email/icheckemailviewoberver.h"
#include "text/lifecycleresourceloader.h"
#include "win32/window.h"

namespace {

using Reports = std::vector<std::wstring>;

// Puts all the reports into one list, so a test can check their order as well as their number.
class RecordingViewObserver final : public ICheckEmailViewOberver {
public:
    void OnAlreadyVerifiedPressed() override { reports.push_back(L"verified"); }
    void OnResendVerificationPressed() override { reports.push_back(L"resend"); }
    void OnSwitchAccountPressed() override { reports.push_back(L"switch"); }
    void OnViewCreated() override { reports.push_back(L"created"); }
    void OnViewShown() override { reports.push_back(L"shown"); }
    Reports reports;
};

class RecordingControllerObserver final : public ICheckEmailControllerOberver {
public:
    void OnRetryPressed() override { reports.push_back(L"retry"); }
    void OnResetButtonPressed() override { reports.push_back(L"reset"); }
    Reports reports;
};

class CheckEmailViewTest : public prompttest::PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        // A child window counts as visible only while its parents are, so the frame is shown
        // before a test shows a screen inside it.
        ShowWindow(frameWindow, SW_SHOW);
        inputs.resourceLoader = std::make_shared<LifecycleResourceLoader>(TestModule(), nullptr);
    }
    // Reads the text back from control 27011, so the tests check what the window holds and not
    // what the view was told.
    static std::wstring Text(const std::shared_ptr<CheckEmailView>& view) {
        return vexaGetWindowText(vexaGetDlgItem(view->m_hVexaWnd, 27011));
    }
};

TEST_F(CheckEmailViewTest, TheLinksAreReportedAndTheWindowTellsWhenItIsMadeAndShown) {
    const auto view = std::make_shared<CheckEmailView>();
    const auto observer = std::make_shared<RecordingViewObserver>();
    AddObserverAs<ICheckEmailViewOberver>(*view, observer);
    // Before Initialize there is no window to show, so this call must neither fail nor report a
    // showing.
    view->ShowWindow();
    EXPECT_TRUE(observer->reports.empty());
    view->Initialize(frame);
    ASSERT_TRUE(view->HasWindow());
    EXPECT_EQ(vexaGetParent(view->m_hVexaWnd), frame->GetHandle());
    // The same call now counts, as the window exists: "shown" comes once in the list below, after
    // "created".
    view->ShowWindow();
    // The order of the numbers matters: 27012 reports verified, 27013 resend and 27015 switch.
    for (int id : {27012, 27013, 27015}) {
        ASSERT_TRUE(OQ::sim::click(vexaGetDlgItem(view->m_hVexaWnd, id))) << id;
    }
    EXPECT_EQ(observer->reports, (Reports{L"created", L"shown", L"verified", L"resend", L"switch"}));
}

TEST_F(CheckEmailViewTest, TheBuiltScreenNamesTheAddressEnteredLastAtEachShowingAndRelaysTheLinks) {
    const std::shared_ptr<ICheckEmailController> controller = MakeCheckEmailScreen(inputs);
    ASSERT_NE(controller, nullptr);
    const auto observer = std::make_shared<RecordingControllerObserver>();
    AddObserverAs<ICheckEmailControllerOberver>(*controller, observer);
    // The controller hands out its view as an interface; the test needs the concrete class to
    // reach the window handle.
    const auto view = std::dynamic_pointer_cast<CheckEmailView>(controller->GetView());
    ASSERT_NE(view, nullptr);
    // Set after the screen was built, so the text is right only if the controller asks for the
    // address later than at its construction.
    system->setStoredEmailAddress("ada@example.com");
    view->Initialize(frame);
    view->ShowWindow();
    EXPECT_EQ(Text(view), L"Click the link we've sent to ada@example.com to activate your account");
    // Hiding first makes the next ShowWindow a new showing. The window is not made again, so the
    // new address can only come from the shown report.
    view->HideWindow();
    system->setStoredEmailAddress("grace@example.com");
    view->ShowWindow();
    EXPECT_EQ(Text(view), L"Click the link we've sent to grace@example.com to activate your account");
    for (int id : {27012, 27013, 27015}) {
        ASSERT_TRUE(OQ::sim::click(vexaGetDlgItem(view->m_hVexaWnd, id))) << id;
    }
    // The same three links as in the view's own test, now seen through the controller: verified
    // and resend have both become retry.
    EXPECT_EQ(observer->reports, (Reports{L"retry", L"retry", L"reset"}));
}

TEST_F(CheckEmailViewTest, TheScreenIsNotBuiltWithoutItsInputs) {
    // Takes away the loader that SetUp put in, leaving the other inputs as they were.
    inputs.resourceLoader.reset();
    EXPECT_EQ(MakeCheckEmailScreen(inputs), nullptr);
}

}  // namespace
