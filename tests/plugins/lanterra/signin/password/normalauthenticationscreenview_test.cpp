// The user-name-and-password screen's window inside the hub window's sign-in frame:
// Sign In enabled by the two texts, what Enter and Sign In report (the password only as
// a secure string, never in a log or trace line), hiding, busy and ready, the
// forgot-password link, the message banner, and the screen's factory function.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/sim.h"
#include "numberedtexts.h"
#include "oq/vexaapp.h"
#include "plekcoreutils/stringutils.h"
#include "plugins/lanterra/signin/signinscreentest.h"
#include "qarn/sim.h"
#include "quelvoutils/automationclient.h"
#include "quelvoutils/automationutils.h"
#include "quelvoutils/sim.h"
#include "secure/securebuffer.h"
#include "signin/password/inormalauthenticationscreenviewobserver.h"
#include "signin/password/normalauthenticationscreen.h"
#include "signin/password/normalauthenticationscreenview.h"
#include "signin/vexawindowhandle.h"
#include "text/resourceobject.h"

namespace {

// Numbers by which the tests find the template's elements. They are written out here, so they must
// follow when the screen's template is renumbered; Snapshot has no element to read for an unknown
// number.
constexpr UINT kScreenTemplate = 20016;
constexpr UINT kUserName = 20092;
constexpr UINT kPassword = 20094;
constexpr UINT kSignIn = 20073;
constexpr UINT kProgressPanel = 22032;
constexpr UINT kForgotPasswordLink = 20535;
constexpr UINT kInputArea = 20130;
constexpr UINT kLogoArea = 22211;
constexpr UINT kBannerHost = 22209;
constexpr UINT kBannerTemplate = 20830;
constexpr UINT kBannerIcon = 20837;

std::string Clear(const qarn::SecureString& secret) {
    qarn::SecureBuffer buffer;
    secret.get(buffer);
    return buffer.c_str();
}

class RecordingObserver final : public INormalAuthenticationScreenViewObserver {
public:
    void OnMessagePressed() override { calls.push_back("OnMessagePressed"); }
    void OnViewCreated() override { calls.push_back("OnViewCreated"); }
    // Keeps an empty password, which stands for a remembered one, apart from a typed one: the
    // entries read (alice, empty) and (alice, typed secret).
    void OnCredentialsEntered(const std::wstring& userName, const qarn::SecureString& password) override {
        calls.push_back("OnCredentialsEntered(" + PlekCoreUtils::toString(userName) + ", " +
                        (password.isEmpty() ? "empty" : "typed " + Clear(password)) + ")");
    }
    void OnForgotPasswordPressed() override { calls.push_back("OnForgotPasswordPressed"); }
    void OnManualSettingsPressed() override { calls.push_back("OnManualSettingsPressed"); }
    void OnUsernameChanged() override { calls.push_back("OnUsernameChanged"); }
    void OnUsernameFocusLost() override { calls.push_back("OnUsernameFocusLost"); }

    std::vector<std::string> calls;
};

class NormalAuthenticationScreenViewTest : public SignInScreenTest {
protected:
    // Initialize needs the frame handle to make the window, and the screen can be looked up in the
    // frame only after that. The calls recorded on the way are cleared at the end, so each test
    // starts with an empty list.
    void SetUp() override {
        SignInScreenTest::SetUp();
        m_host.setMaxLogLevel(6);
        m_view = NormalAuthenticationScreenView::Create(&m_host);
        AddObserverAs<INormalAuthenticationScreenViewObserver>(*m_view, m_observer);
        m_view->Initialize(std::make_shared<VexaWindowHandle>(m_frame));
        ASSERT_TRUE(m_view->HasWindow());
        m_screen = vexaGetDlgItem(m_frame, kScreenTemplate);
        ASSERT_NE(m_screen, nullptr);
        m_view->ShowWindow();
        m_observer->calls.clear();
    }

    HVEXAWND Control(UINT id) const { return vexaGetDlgItem(m_screen, id); }
    // A copy of the element's state at this moment: after a change, take a new one. The number
    // must belong to an element of the screen, because the result of Element is dereferenced.
    OQ::sim::ElementSnapshot Snapshot(UINT id) const { return *Element(m_screen, id); }
    // Typing replaces the whole text of the edit. A failing ASSERT here leaves just this helper;
    // the calling test runs on.
    void Type(UINT id, const std::wstring& text) { ASSERT_TRUE(OQ::sim::typeText(Control(id), text)); }
    // Sends WM_COMMAND straight to the screen with the id in the low word and the notification
    // code in the high word. It doesn't go through the button, so a test can also send an id such
    // as 1.
    void Command(WORD id, WORD code = BN_CLICKED) {
        vexaSendMessage(m_screen, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(Control(id)));
    }
    bool SignInEnabled() const { return Snapshot(kSignIn).enabled; }

    host::sim::SimHost m_host;
    std::shared_ptr<NormalAuthenticationScreenView> m_view;
    std::shared_ptr<RecordingObserver> m_observer = std::make_shared<RecordingObserver>();
    HVEXAWND m_screen = nullptr;
};

TEST_F(NormalAuthenticationScreenViewTest, TheWindowIsMadeInTheFrameAndTellsTheObservers) {
    auto view = NormalAuthenticationScreenView::Create(&m_host);
    const auto observer = std::make_shared<RecordingObserver>();
    AddObserverAs<INormalAuthenticationScreenViewObserver>(*view, observer);
    view->Initialize(std::make_shared<VexaWindowHandle>(m_frame));
    EXPECT_EQ(observer->calls, std::vector<std::string>{"OnViewCreated"});
    EXPECT_EQ(CountNumbered(m_frame, kScreenTemplate), 2u);
    EXPECT_EQ(Snapshot(kSignIn).textColors.at(3), 0xFF808080u);
}

TEST_F(NormalAuthenticationScreenViewTest, WithoutAFrameNoWindowIsMadeAndNothingHappens) {
    auto view = NormalAuthenticationScreenView::Create(&m_host);
    // A handle around null leaves the view without a window. The calls below must then do nothing,
    // and the name comes back empty because the text lives in the edit and not in the view. The
    // one screen counted at the end belongs to the fixture.
    view->Initialize(std::make_shared<VexaWindowHandle>(nullptr));
    EXPECT_FALSE(view->HasWindow());
    view->ShowWindow();
    view->SetBusy();
    view->SetReady();
    view->ShowMessage(0, L"message");
    view->SetUsername(L"alice");
    EXPECT_EQ(view->GetUsername(), L"");
    EXPECT_TRUE(view->GetPassword().isEmpty());
    EXPECT_EQ(CountNumbered(m_frame, kScreenTemplate), 1u);
}

// The password edit in dummy-password mode stands for a remembered password: it counts
// as filled.
TEST_F(NormalAuthenticationScreenViewTest, SignInIsEnabledExactlyWhenBothTextsAreGiven) {
    struct Case {
        std::wstring user;
        std::wstring password;
        bool dummy;
        bool enabled;
    };
    const Case cases[] = {
        {L"", L"", false, false},       {L"alice", L"", false, false}, {L"", L"pw", false, false},
        {L"alice", L"pw", false, true}, {L"alice", L"", true, true},   {L"", L"", true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(PlekCoreUtils::toString(test.user + L"/" + test.password) +
                     (test.dummy ? " dummy" : ""));
        Type(kUserName, L"x");
        Type(kPassword, L"x");
        Type(kUserName, test.user);
        Type(kPassword, test.password);
        m_view->SetDummyPasswordMode(test.dummy);
        // The name is typed again so that the button's state is worked out once more with the
        // dummy mode in force.
        Type(kUserName, test.user);
        EXPECT_EQ(SignInEnabled(), test.enabled);
        // Going busy and ready must not enable Sign In by itself: "alice" without a password and
        // without dummy mode stays disabled.
        m_view->SetBusy();
        m_view->SetReady();
        EXPECT_EQ(SignInEnabled(), test.enabled);
        EXPECT_FALSE(Snapshot(kProgressPanel).visible);
        EXPECT_TRUE(Snapshot(kSignIn).visible);
        EXPECT_TRUE(Snapshot(kInputArea).enabled);
    }
}

TEST_F(NormalAuthenticationScreenViewTest, TypingTheUserNameTellsTheObserversThePasswordDoesNot) {
    Type(kUserName, L"alice");
    Type(kPassword, L"pw");
    EXPECT_EQ(m_observer->calls, std::vector<std::string>{"OnUsernameChanged"});
}

TEST_F(NormalAuthenticationScreenViewTest, EnterAndSignInReportWhatWasEntered) {
    struct Case {
        std::wstring user;
        std::wstring password;
        bool dummy;
        std::vector<std::string> reports;
    };
    // The rule is the one that enables the button: a name, and either a password or the dummy
    // mode. For "alice" in dummy mode the report carries an empty password, which leaves the
    // choice of the remembered one to the receiver.
    const std::vector<Case> cases = {
        {L"alice", L"secret", false, {"OnCredentialsEntered(alice, typed secret)"}},
        {L"alice", L"", false, {}},
        {L"", L"secret", false, {}},
        {L"alice", L"", true, {"OnCredentialsEntered(alice, empty)"}},
        {L"", L"", true, {}},
    };
    // Enter in the password edit, or a click on Sign In (refused while it is disabled).
    for (const bool enter : {true, false}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(PlekCoreUtils::toString(test.user + L"/" + test.password) +
                         (test.dummy ? " dummy" : "") + (enter ? " Enter" : " Sign In"));
            m_view->SetUsername(test.user);
            Type(kPassword, test.password);
            // The mode is set after the typing, so that the typing can't change it, and the calls
            // are cleared last because setting up the name may itself be reported.
            m_view->SetDummyPasswordMode(test.dummy);
            m_observer->calls.clear();
            if (enter) {
                EXPECT_TRUE(OQ::sim::pressEnter(Control(kPassword)));
            } else {
                EXPECT_EQ(OQ::sim::click(Control(kSignIn)), !test.reports.empty());
            }
            EXPECT_EQ(m_observer->calls, test.reports);
        }
    }
}

TEST_F(NormalAuthenticationScreenViewTest, TheUserNameEndsAtTheFirstNul) {
    // The length of 10 counts alice, the NUL and rest. Without it the constructor would stop at
    // the NUL and the test would check nothing but a plain name.
    m_view->SetUsername(std::wstring(L"alice\0rest", 10));
    EXPECT_EQ(m_view->GetUsername(), L"alice");
}

TEST_F(NormalAuthenticationScreenViewTest, HidingEmptiesThePasswordAndKeepsTheUserName) {
    Type(kUserName, L"alice");
    Type(kPassword, L"secret");
    m_view->HideWindow();
    EXPECT_FALSE(Element(m_frame, kScreenTemplate)->visible);
    EXPECT_TRUE(m_view->GetPassword().isEmpty());
    EXPECT_EQ(Snapshot(kPassword).text, L"");
    EXPECT_EQ(m_view->GetUsername(), L"alice");
}

TEST_F(NormalAuthenticationScreenViewTest, BusyShowsTheProgressPanelInSignInsPlace) {
    Type(kUserName, L"alice");
    Type(kPassword, L"pw");
    m_view->SetBusy();
    EXPECT_TRUE(Snapshot(kProgressPanel).visible);
    EXPECT_FALSE(Snapshot(kSignIn).visible);
    EXPECT_FALSE(Snapshot(kInputArea).enabled);
    // The texts stay in the edits while busy, which is why Sign In is enabled again after
    // SetReady.
    m_view->SetReady();
    EXPECT_FALSE(Snapshot(kProgressPanel).visible);
    EXPECT_TRUE(Snapshot(kSignIn).visible);
    EXPECT_TRUE(SignInEnabled());
}

TEST_F(NormalAuthenticationScreenViewTest, TheForgotPasswordLinkFollowsItsAddress) {
    m_view->SetForgotPasswordUrl(L"https://example.test/reset");
    EXPECT_TRUE(Snapshot(kForgotPasswordLink).visible);
    EXPECT_EQ(Snapshot(kForgotPasswordLink).hint, L"https://example.test/reset");
    // An empty address hides the link; the controller uses this when no address may be opened.
    m_view->SetForgotPasswordUrl(L"");
    EXPECT_FALSE(Snapshot(kForgotPasswordLink).visible);
    m_view->SetForgotPasswordUrl(L"https://example.test/reset");
    Command(static_cast<WORD>(kForgotPasswordLink));
    EXPECT_EQ(m_observer->calls, std::vector<std::string>{"OnForgotPasswordPressed"});
}

TEST_F(NormalAuthenticationScreenViewTest, TheFocusGoesToTheFirstEmptyField) {
    OQ::CVexaApp* app = OQ::CVexaApp::GetCurrentSession();
    // The order is user name, password, Sign In. With "alice" typed the password edit is next;
    // with both filled the focus goes to the button, which the two texts have enabled by then.
    m_view->FocusFirstEmptyField();
    EXPECT_EQ(app->GetFocus(), Control(kUserName));
    Type(kUserName, L"alice");
    m_view->FocusFirstEmptyField();
    EXPECT_EQ(app->GetFocus(), Control(kPassword));
    Type(kPassword, L"pw");
    m_view->FocusFirstEmptyField();
    EXPECT_EQ(app->GetFocus(), Control(kSignIn));
}

TEST_F(NormalAuthenticationScreenViewTest, TheUserNameLosingTheFocusIsReportedOnlyWhileTheScreenIsShown) {
    Command(static_cast<WORD>(kUserName), EN_KILLFOCUS);
    m_view->HideWindow();
    // Reports made before or during hiding are dropped here, so the empty list below speaks for
    // the hidden screen alone.
    m_observer->calls.clear();
    Command(static_cast<WORD>(kUserName), EN_KILLFOCUS);
    EXPECT_TRUE(m_observer->calls.empty());
    m_view->ShowWindow();
    Command(static_cast<WORD>(kUserName), EN_KILLFOCUS);
    EXPECT_EQ(m_observer->calls, std::vector<std::string>{"OnUsernameFocusLost"});
}

TEST_F(NormalAuthenticationScreenViewTest, AMessageShowsOneBannerOfItsKindAndHidingRemovesTheArea) {
    const struct {
        int type;
        UINT icon;
    } cases[] = {{0, 22033}, {1, 22034}};
    // The second message is shown without hiding the first, so the count of one banner proves that
    // the old banner is replaced and not joined by another. The logo area's margin is 8 while a
    // banner is shown and 35 once it is gone.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.type);
        m_view->ShowMessage(test.type, L"message");
        EXPECT_TRUE(Snapshot(kBannerHost).visible);
        EXPECT_EQ(Snapshot(kLogoArea).margins[3], 8.0F);
        EXPECT_EQ(CountNumbered(m_screen, kBannerTemplate), 1u);
        EXPECT_EQ(Snapshot(kBannerIcon).picture, test.icon);
    }
    m_view->HideMessage();
    EXPECT_FALSE(Snapshot(kBannerHost).visible);
    EXPECT_EQ(Snapshot(kLogoArea).margins[3], 35.0F);
}

TEST_F(NormalAuthenticationScreenViewTest, OtherTypesShowTheBannerAsTheTemplateDrawsIt) {
    m_view->ShowMessage(2, L"information");
    EXPECT_EQ(CountNumbered(m_screen, kBannerTemplate), 1u);
    EXPECT_EQ(Snapshot(27066).text, L"");
}

TEST_F(NormalAuthenticationScreenViewTest, TheTraceLinesNameTheCommandAndOnlyInAutomationModeThePath) {
    struct Case {
        bool automation;
        int maxLevel;
        WORD command;
        std::wstring record;  // empty: no line
    };
    const std::wstring path = L"-[20016:;20104:;20103:;20001:;]";
    quelvoutils::AutomationUtils::GetClientInstance()->StartAutomationClient(45679);
    // Outside automation mode a command gives a log line without the path and no record. In
    // automation mode the path is put in and the same text also goes to the automation client. At
    // maximum level 3 neither appears, even in automation mode.
    const std::vector<Case> cases = {
        {false, 4, 1, L"[COMMAND]-[1]-[Non-SSO OK button pressed]"},
        {false, 4, static_cast<WORD>(kSignIn), L"[COMMAND]-[20073]-[Non-SSO signin button clicked]"},
        {true, 4, static_cast<WORD>(kSignIn),
         L"[COMMAND]" + path + L"-[20073]-[Non-SSO signin button clicked]"},
        {true, 3, 1, L""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(PlekCoreUtils::toString(test.record));
        m_host.setAutomationMode(test.automation);
        m_host.setMaxLogLevel(test.maxLevel);
        // Log and client keep the entries of earlier rows, so both sizes are noted first and just
        // the entries added by this command are compared.
        const std::size_t logged = m_host.logLines().size();
        const std::size_t queued = quelvoutils::sim::automationClientRecords().size();
        Command(test.command);
        std::vector<std::wstring> lines;
        for (std::size_t index = logged; index < m_host.logLines().size(); ++index) {
            lines.push_back(m_host.logLines()[index].text);
        }
        const std::vector<std::wstring> all = quelvoutils::sim::automationClientRecords();
        // Both iterators come from the one copy named all; taken from two calls they could belong
        // to different vectors.
        const std::vector<std::wstring> records(all.begin() + static_cast<std::ptrdiff_t>(queued), all.end());
        if (test.record.empty()) {
            EXPECT_TRUE(lines.empty());
            EXPECT_TRUE(records.empty());
            continue;
        }
        EXPECT_EQ(lines, std::vector<std::wstring>{L"[Quelvo]-[UI_ACTION]-" + test.record});
        EXPECT_EQ(records,
                  test.automation ? std::vector<std::wstring>{test.record} : std::vector<std::wstring>{});
    }
}

TEST_F(NormalAuthenticationScreenViewTest, ASentinelPasswordIsInNoLogOrTraceLine) {
    const std::wstring sentinel = L"S3ntinel-Pw-4417";
    m_host.setAutomationMode(true);
    quelvoutils::AutomationUtils::GetClientInstance()->StartAutomationClient(45679);
    Type(kUserName, L"alice");
    Type(kPassword, sentinel);
    // Command 1 and Sign In each write a trace line while the password is in the edit, which is
    // where it could slip in.
    Command(1);
    Command(static_cast<WORD>(kSignIn));
    ASSERT_FALSE(m_host.logLines().empty());
    for (const auto& line : m_host.logLines()) {
        EXPECT_EQ(line.text.find(sentinel), std::wstring::npos) << line.readable();
    }
    // Exactly two records, one for each command, so the loop has something to search and typing is
    // shown to add none.
    ASSERT_EQ(quelvoutils::sim::automationClientRecords().size(), 2u);
    for (const std::wstring& record : quelvoutils::sim::automationClientRecords()) {
        EXPECT_EQ(record.find(sentinel), std::wstring::npos);
    }
    EXPECT_EQ(Snapshot(kPassword).text.find(sentinel), std::wstring::npos);
}

TEST_F(NormalAuthenticationScreenViewTest, TheFactoryFunctionJoinsTheViewAndItsController) {
    ScreenInputs inputs;
    inputs.runtime = &m_host;
    inputs.system = std::make_shared<QarnUnified::sim::SimSystemService>();
    inputs.config = std::make_shared<QarnUnified::sim::SimConfigService>();
    inputs.resourceLoader = std::make_shared<NumberedTexts>();
    const auto screen = MakeNormalAuthenticationScreen(inputs);
    ASSERT_NE(screen, nullptr);
    const auto view = std::dynamic_pointer_cast<NormalAuthenticationScreenView>(screen->GetView());
    ASSERT_NE(view, nullptr);
    // The window must exist before the filling, or the prompt would have no element to go to.
    view->Initialize(std::make_shared<VexaWindowHandle>(m_frame));
    screen->FillAuthenticationCredentials(1201, false, false);
    // The search starts at this view's own window, because the frame also holds the fixture's
    // screen with the same numbers. Finding the prompt for 1201 there shows that the controller
    // writes to this view.
    const HVEXAWND window = view->m_hVexaWnd;
    EXPECT_EQ(Element(window, 20770)->text, L"text 202");

    // One missing input must be enough for the factory to return null instead of a half-joined
    // screen.
    inputs.resourceLoader.reset();
    EXPECT_EQ(MakeNormalAuthenticationScreen(inputs), nullptr);
}

}  // namespace
