/*
 * Drives the controller of the check-your-e-mail screen through a view that has no window. A test
 * makes the view report something with Tell; the controller, which observes the view, answers by
 * setting the view's text or by reporting to its own observer, and both ends keep lists the test
 * compares. The address comes from the simulated system service, which the fixture shares with the
 * controller, so a test can change it between two reports. The recording observer is attached once
 * Create has succeeded.
 */
#include "signin/email/checkemailcontroller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/sim.h"
#include "plugins/lanterra/signin/windowlessview.h"
#include "qarn/simsystemservice.h"
#include "signin/email/icheckemailcontrolleroberver.h"
#include "support/testmodule.h"
#include "text/lifecycleresourceloader.h"

namespace {

using Calls = std::vector<std::wstring>;

// A check-your-e-mail view without a window that keeps its text and reports what a test
// makes the user or the life-cycle view do.
class RecordingCheckEmailView final : public WindowlessView<ICheckEmailView> {
public:
    void ShowMessage(int, const std::wstring& text) override { messages.push_back(text); }
    void HideMessage() override {}
    void SetMessageText(const std::wstring& text) override { texts.push_back(text); }
    // Takes the report as a member pointer, so one method serves all the view's reports that have
    // no parameters.
    void Tell(void (ICheckEmailViewOberver::*report)()) { Notify(report); }

    Calls texts;
    Calls messages;
};

class RecordingCheckEmailObserver final : public ICheckEmailControllerOberver {
public:
    void OnRetryPressed() override { reports.push_back(L"retry"); }
    void OnResetButtonPressed() override { reports.push_back(L"reset"); }
    Calls reports;
};

class CheckEmailControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_controller = CheckEmailController::Create(m_view, m_system, m_loader, &m_host);
        ASSERT_NE(m_controller, nullptr);
        AddObserverAs<ICheckEmailControllerOberver>(*m_controller, m_observer);
    }

    // The controller gets the host as a raw pointer. Members are destroyed in reverse order, so
    // the host, declared first, outlives the controller, declared last.
    host::sim::SimHost m_host;
    std::shared_ptr<RecordingCheckEmailView> m_view = std::make_shared<RecordingCheckEmailView>();
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<Resource::IResourceLoader> m_loader =
        std::make_shared<LifecycleResourceLoader>(TestModule(), nullptr);
    std::shared_ptr<RecordingCheckEmailObserver> m_observer = std::make_shared<RecordingCheckEmailObserver>();
    std::shared_ptr<CheckEmailController> m_controller;
};

TEST_F(CheckEmailControllerTest, ItIsMadeOnlyWithAllItsInputsAndOnlyThenObservesTheView) {
    // A view of its own, because the fixture's view already has a working controller listening to
    // it.
    const auto view = std::make_shared<RecordingCheckEmailView>();
    EXPECT_EQ(CheckEmailController::Create(nullptr, m_system, m_loader, &m_host), nullptr);
    EXPECT_EQ(CheckEmailController::Create(view, nullptr, m_loader, &m_host), nullptr);
    EXPECT_EQ(CheckEmailController::Create(view, m_system, nullptr, &m_host), nullptr);
    EXPECT_EQ(CheckEmailController::Create(view, m_system, m_loader, nullptr), nullptr);
    // Had one of the four failed calls left an observer on the view, this report would have
    // produced a text.
    view->Tell(&ICheckEmailViewOberver::OnViewCreated);
    EXPECT_TRUE(view->texts.empty());
}

// The already-verified and resend links both arrive as the same retry report, so the controller's
// observer cannot tell them apart; the third link arrives as a reset.
TEST_F(CheckEmailControllerTest, BothRetryLinksRetryAndSwitchAccountAsksForTheReset) {
    m_view->Tell(&ICheckEmailViewOberver::OnAlreadyVerifiedPressed);
    m_view->Tell(&ICheckEmailViewOberver::OnResendVerificationPressed);
    m_view->Tell(&ICheckEmailViewOberver::OnSwitchAccountPressed);
    EXPECT_EQ(m_observer->reports, (Calls{L"retry", L"retry", L"reset"}));
}

TEST_F(CheckEmailControllerTest, TheTextNamesTheAddressHeldEachTimeTheScreenIsShown) {
    m_system->setStoredEmailAddress("ada@example.com");
    m_view->Tell(&ICheckEmailViewOberver::OnViewCreated);
    m_system->setStoredEmailAddress("j\xc3\xb6rg@example.com");
    m_view->Tell(&ICheckEmailViewOberver::OnViewShown);
    // Two reports give two texts, one for created and one for shown, each with the address held at
    // that moment, so the controller must not keep the first one.
    EXPECT_EQ(m_view->texts,
              (Calls{L"Click the link we've sent to ada@example.com to activate your account",
                     L"Click the link we've sent to j\u00f6rg@example.com to activate your account"}));
}

TEST_F(CheckEmailControllerTest, AnAddressHoldingAPlaceholderIsPutInAsItIs) {
    // The address is data and not part of the format. If it were formatted again, %s and %n would
    // be taken as placeholders and read arguments that are not there.
    m_system->setStoredEmailAddress("%s%n@example.com");
    m_view->Tell(&ICheckEmailViewOberver::OnViewShown);
    EXPECT_EQ(m_view->texts,
              Calls{L"Click the link we've sent to %s%n@example.com to activate your account"});
}

}  // namespace
