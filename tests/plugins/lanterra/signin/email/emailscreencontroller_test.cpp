/*
 * Drives the controller of the e-mail address screen through a view without a window. Tell and
 * PressBanner play the user; the controller, observing the view, answers with calls on the view or
 * reports to its own observer. Both are kept as strings, and Take and Reports hand them over and
 * clear them, so a check sees just what happened since the last one. The host, system service and
 * configuration are simulated and supply the logo, the stored address and the prompt. Create needs
 * all five inputs before the controller starts to observe.
 */
#include "signin/email/emailscreencontroller.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/sim.h"
#include "plugins/lanterra/signin/windowlessview.h"
#include "qarn/sim.h"
#include "qarn/simsystemservice.h"
#include "signin/email/iemailscreencontrolleroberver.h"
#include "support/testmodule.h"
#include "text/lifecycleresourceloader.h"

namespace {

using namespace QarnUnified::LifeCycleStateEnum;
using Calls = std::vector<std::wstring>;

// Compared in full, so a change to the wording has to be made here as well.
constexpr const wchar_t* kRefusal = L"Format not correct. Use name@example.com";

// An e-mail view without a window that records what the controller asks of it and
// reports what a test makes the user do.
class RecordingEmailView final : public WindowlessView<IEmailScreenView> {
public:
    void ShowMessage(int type, const std::wstring& text) override {
        // The type goes in as its number, so the error banner of a refused address reads
        // "message:0:" and an alert "message:1:".
        calls.push_back(L"message:" + std::to_wstring(type) + L":" + text);
    }
    void HideMessage() override { calls.push_back(L"hide"); }
    void SetApplicationLogo(ULONGLONG logo) override { calls.push_back(L"logo:" + std::to_wstring(logo)); }
    void SetEmailAddress(const std::wstring& address) override { calls.push_back(L"address:" + address); }
    void SetPrompt(const std::wstring& prompt) override { calls.push_back(L"prompt:" + prompt); }
    void EnableContinue(bool enabled) override {
        calls.push_back(enabled ? L"continue:on" : L"continue:off");
    }
    void SetStatusText(const std::wstring& text) override { calls.push_back(L"status:" + text); }

    // Two packs, because a report that takes const std::wstring& is called with a std::wstring
    // temporary: a single pack would be deduced as two different types and not compile.
    template <class... Parameters, class... Arguments>
    void Tell(void (IEmailScreenViewOberver::*report)(Parameters...), Arguments&&... arguments) {
        Notify(report, std::forward<Arguments>(arguments)...);
    }
    // This report belongs to IMessageWidgetViewObserver, a class that Tell's parameter does not
    // accept, so it has its own method.
    void PressBanner() { Notify(&IMessageWidgetViewObserver::OnMessagePressed); }

    Calls calls;
};

class RecordingEmailObserver final : public IEmailScreenControllerOberver {
public:
    void OnMessagePressed() override { reports.push_back(L"pressed"); }
    void OnEmailEntered(const std::wstring& address) override { reports.push_back(L"entered:" + address); }
    Calls reports;
};

class EmailScreenControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_controller = EmailScreenController::Create(m_view, m_system, m_config, m_loader, &m_host);
        ASSERT_NE(m_controller, nullptr);
        AddObserverAs<IEmailScreenControllerOberver>(*m_controller, m_observer);
    }
    // Leaves the list empty behind it, so a test can check one step after another without counting
    // the earlier calls.
    Calls Take() { return std::exchange(m_view->calls, {}); }
    Calls Reports() { return std::exchange(m_observer->reports, {}); }

    // Passed to the controller as a raw pointer. Being declared first, it is destroyed last, after
    // the controller.
    host::sim::SimHost m_host;
    std::shared_ptr<RecordingEmailView> m_view = std::make_shared<RecordingEmailView>();
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimConfigService> m_config =
        std::make_shared<QarnUnified::sim::SimConfigService>();
    std::shared_ptr<Resource::IResourceLoader> m_loader =
        std::make_shared<LifecycleResourceLoader>(TestModule(), nullptr);
    std::shared_ptr<RecordingEmailObserver> m_observer = std::make_shared<RecordingEmailObserver>();
    std::shared_ptr<EmailScreenController> m_controller;
};

TEST_F(EmailScreenControllerTest, ItIsMadeOnlyWithAllItsInputsAndOnlyThenObservesTheView) {
    // The fixture's view already has a controller, so the failed calls get a view of their own.
    const auto view = std::make_shared<RecordingEmailView>();
    EXPECT_EQ(EmailScreenController::Create(nullptr, m_system, m_config, m_loader, &m_host), nullptr);
    EXPECT_EQ(EmailScreenController::Create(view, nullptr, m_config, m_loader, &m_host), nullptr);
    EXPECT_EQ(EmailScreenController::Create(view, m_system, nullptr, m_loader, &m_host), nullptr);
    EXPECT_EQ(EmailScreenController::Create(view, m_system, m_config, nullptr, &m_host), nullptr);
    EXPECT_EQ(EmailScreenController::Create(view, m_system, m_config, m_loader, nullptr), nullptr);
    // A listening controller would answer this text with "continue:on". No call at all shows that
    // none of the five failed attempts stayed on the view as an observer.
    view->Tell(&IEmailScreenViewOberver::OnEmailTextChanged, std::wstring(L"a"));
    EXPECT_TRUE(view->calls.empty());
}

// Each entry takes one of two ways out: the address goes to the observer and the view is left
// alone, or the view gets the error banner and the observer hears nothing.
TEST_F(EmailScreenControllerTest, AnAcceptedAddressIsReportedAsTypedAndARefusedOneGetsTheErrorBanner) {
    struct Case {
        const wchar_t* text;
        bool accepted;
    };
    // L" a b@c " is accepted and has to be reported with both outer spaces, as the controller does
    // not trim. L"   " is refused for its missing '@', not for being blank.
    const Case cases[] = {
        {L"ada@example.com", true},
        {L" a b@c ", true},
        {L"ada.example.com", false},
        {L"", false},
        {L"   ", false},
        {L"@", false},
        {L"ada@", false},
        {L"@example.com", false},
        {L"a@b@c", false},
    };
    // One controller serves all the cases, so an accepted address after a refused one, or the
    // reverse, must not depend on what came before.
    for (const Case& c : cases) {
        m_view->Tell(&IEmailScreenViewOberver::OnEmailEnteredPressed, std::wstring(c.text));
        const std::wstring text(c.text);
        if (c.accepted) {
            EXPECT_EQ(Reports(), Calls{L"entered:" + text}) << text;
            EXPECT_TRUE(Take().empty()) << text;
        } else {
            EXPECT_TRUE(Reports().empty()) << text;
            EXPECT_EQ(Take(), Calls{L"message:0:" + std::wstring(kRefusal)}) << text;
        }
    }
}

TEST_F(EmailScreenControllerTest, ARefusedEntryIsLoggedAtTheTraceLevelOnlyByItsLengthAndAtSign) {
    // Refused because nothing follows the '@'. It is 14 characters long: 13 before the '@' and the
    // '@' itself, which is what the log line has to say.
    const std::wstring secret = L"Hunter2Secret@";
    // The line is written at level 5, so a limit of 4 holds it back and the limit of 6 set below
    // lets it through.
    m_host.setMaxLogLevel(4);
    m_view->Tell(&IEmailScreenViewOberver::OnEmailEnteredPressed, secret);
    EXPECT_TRUE(m_host.logLines().empty());
    m_host.setMaxLogLevel(6);
    m_view->Tell(&IEmailScreenViewOberver::OnEmailEnteredPressed, secret);
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(m_host.logLines().size(), 1u);
    const host::sim::LogLine& line = m_host.logLines().front();
    EXPECT_EQ(line.level, 5);
    EXPECT_EQ(line.method, "EmailScreenController::OnEmailEnteredPressed");
    // Looks for part of the path only, as the directories before it can differ from one build to
    // another.
    EXPECT_NE(line.sourceFile.find("emailscreencontroller"), std::string::npos);
    EXPECT_EQ(line.text, L"Invalid email address entered: 14 characters, with '@'");
    // The entry could be a password typed into the wrong field, so no part of it may be in the
    // log.
    EXPECT_EQ(line.text.find(L"Hunter2"), std::wstring::npos);
}

TEST_F(EmailScreenControllerTest, ContinueIsEnabledExactlyWhileTheEditHoldsText) {
    // Any text enables Continue, even L"a" or a single space; whether it is an address is decided
    // when it is entered. Every change makes a call, also when the state stays the same, hence
    // three times "on" in a row.
    for (const wchar_t* text : {L"a", L"ab", L"a", L"", L" "}) {
        m_view->Tell(&IEmailScreenViewOberver::OnEmailTextChanged, std::wstring(text));
    }
    EXPECT_EQ(Take(),
              (Calls{L"continue:on", L"continue:on", L"continue:on", L"continue:off", L"continue:on"}));
}

TEST_F(EmailScreenControllerTest, TheAdvancedSettingsLinkAndTheViewsBannerPressAreReportedAsABannerPress) {
    // The link and the banner end in the same report, so the observer cannot tell which of them
    // was pressed.
    m_view->Tell(&IEmailScreenViewOberver::OnAdvancedSettingsPressed);
    EXPECT_EQ(Reports(), Calls{L"pressed"});
    m_view->PressBanner();
    EXPECT_EQ(Reports(), Calls{L"pressed"});
    // Neither press makes the controller change the view; what follows is left to the observer.
    EXPECT_TRUE(Take().empty());
}

TEST_F(EmailScreenControllerTest, FillingHidesTheMessageAndPutsInTheStoredAddress) {
    m_system->setStoredEmailAddress("j\xc3\xb6rg@example.com");
    m_controller->FillEmailAddress();
    // The old message goes first, then the address is put in, and the order is part of the check.
    EXPECT_EQ(Take(), (Calls{L"hide", L"address:j\u00f6rg@example.com"}));
}

TEST_F(EmailScreenControllerTest, TheCreatedViewGetsTheConfiguredPromptOnlyWhenTheHostGivesTheLogo) {
    struct Case {
        const char* what;
        bool logo;
        // Unset and empty are separate cases: nullopt leaves LoginHint out of the configuration,
        // L"" stores an empty value.
        std::optional<std::wstring> hint;
        Calls calls;
    };
    // The logo decides first: without it the prompt is not set either, even with a hint
    // configured. With it, an unset or empty hint gives no prompt call, so the view keeps the one
    // it has.
    const std::vector<Case> cases = {
        {"logo and hint", true, L"you@corp.example", {L"logo:42", L"prompt:you@corp.example"}},
        {"logo, hint unset", true, std::nullopt, {L"logo:42"}},
        {"logo, empty hint", true, L"", {L"logo:42"}},
        {"no logo", false, L"you@corp.example", {}},
    };
    for (const Case& c : cases) {
        // A new host for each case, as a logo value set on a shared one would still be there in
        // the case without a logo. It is declared before the controller and so outlives it.
        host::sim::SimHost host;
        if (c.logo) {
            host.setNamedValue(L"ApplicationLogoVertical", 42);
        }
        const auto config = std::make_shared<QarnUnified::sim::SimConfigService>();
        if (c.hint) {
            config->set(L"LoginHint", *c.hint);
        }
        const auto view = std::make_shared<RecordingEmailView>();
        const auto controller = EmailScreenController::Create(view, m_system, config, m_loader, &host);
        ASSERT_NE(controller, nullptr);
        // Logo and prompt are set in answer to this report, not in Create, since the view can have
        // its window only by then.
        view->Tell(&IEmailScreenViewOberver::OnViewCreated);
        EXPECT_EQ(view->calls, c.calls) << c.what;
    }
}

TEST_F(EmailScreenControllerTest, ShowsTheProgressTextOfEachState) {
    struct Case {
        LifeCycleState state;
        const wchar_t* text;
    };
    // Three states have a text. For the other two the controller still calls the view, with an
    // empty string, which clears the text of the state before.
    const Case cases[] = {
        {DISCOVERING, L"Finding services..."},
        {SIGNINGIN, L"Signing in..."},
        {SIGNINGOUT, L"Signing out..."},
        {SIGNEDOUT, L""},
        {SIGNEDIN, L""},
    };
    for (const Case& c : cases) {
        m_controller->ShowProgressState(c.state);
        EXPECT_EQ(Take(), Calls{L"status:" + std::wstring(c.text)}) << c.state;
    }
}

TEST_F(EmailScreenControllerTest, MessagesGoToTheView) {
    // This is the way in for messages from outside the screen; the type and text must arrive at
    // the view unchanged, with Alert as 1.
    m_controller->ShowMessage(IMessageDisplay::Alert, L"Server unreachable");
    m_controller->HideMessage();
    EXPECT_EQ(Take(), (Calls{L"message:1:Server unreachable", L"hide"}));
}

}  // namespace
