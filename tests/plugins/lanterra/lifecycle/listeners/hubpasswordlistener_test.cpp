// The password-reset listener: every callback of the framework reaches the dialog on the
// UI thread; a reset request opens the dialog through the hub window when none is open,
// and a password that expires soon shows the notice, growing the dialog once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/pluginmodule.h"
#include "dialogs/ichangepassworddialog.h"
#include "lifecycle/listeners/hubpasswordlistener.h"
#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "oq/vexadialogimpl.h"
#include "qarn/sim.h"
#include "secure/securebuffer.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

// The tests call the listener as the framework would and compare the calls a fake dialog records
// as text; secrets are turned back into plain text here for that, with a null buffer read as
// empty. The listener only queues its work, so nothing reaches the dialog until the UI queue is
// pumped, which FromFramework does after raising the call on a worker thread. When the listener
// needs a dialog, it calls the function given to it at construction; the fixture then creates one
// and hands it back through SetDialog. The fixture stays the dialog's owner.
std::string Clear(const qarn::SecureString& secret) {
    qarn::SecureBuffer buffer;
    secret.get(buffer);
    return buffer.c_str() == nullptr ? std::string() : std::string(buffer.c_str());
}

// A dialog made from the test layout's template 20334; records what the listener asks.
class FakeChangePasswordDialog final : public IChangePasswordDialog,
                                       public OQ::CVexaDialogImpl<FakeChangePasswordDialog> {
public:
    // FALSE reports each message as not handled here, which leaves it to the default processing.
    BOOL ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) override { return FALSE; }

    // What the hub window asks of the dialog is not the listener's concern.
    HWND CreateDialogWindow() override { return nullptr; }
    HWND GetWindow() const override { return nullptr; }
    bool HasPolicyRules() const override { return false; }

    HVEXAWND GetDialogWindow() const override { return m_hVexaWnd; }
    void OnPasswordPolicyRulesRetrieved(std::shared_ptr<QarnUnified::PasswordPolicyRules> rules) override {
        // Missing rules are recorded as 0, so they can be told apart from the fixture's rules with
        // a minimum of 2.
        calls.push_back("rules(" + std::to_string(rules ? rules->minimumLength : 0) + ")");
    }
    void SetOldPasswordVerdict(bool valid, const qarn::SecureString& password) override {
        // The flag is written as 1 or 0, because std::to_string takes a bool as an int.
        calls.push_back("oldVerdict(" + std::to_string(valid) + ", " + Clear(password) + ")");
    }
    void SetNewPasswordVerdict(bool valid, const qarn::SecureString& password) override {
        calls.push_back("newVerdict(" + std::to_string(valid) + ", " + Clear(password) + ")");
    }
    void SetOldPasswordMarker(bool valid) override {
        calls.push_back("oldMarker(" + std::to_string(valid) + ")");
    }
    void SetNewPasswordMarker(bool valid) override {
        calls.push_back("newMarker(" + std::to_string(valid) + ")");
    }
    void ValidateFields() override { calls.push_back("validate"); }
    void OnPasswordChangeResult(bool success, const qarn::SecureString& newPassword) override {
        calls.push_back("result(" + std::to_string(success) + ", " + Clear(newPassword) + ")");
    }

    std::vector<std::string> calls;
};

class HubPasswordListenerTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // The module instance is global; it is kept so that TearDown can put it back for the tests
        // that follow.
        m_previousModule = PluginModule::Instance();
        PluginModule::SetInstance(TestModule());
        // The layout template of the dialog comes from this resource, so it has to be loaded
        // before OpenDialog can create one.
        ASSERT_EQ(
            OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(TestModule(), L"CHANGEPASSWORD_TEST.XML", 0),
            TRUE);
    }

    void TearDown() override {
        // The window goes first, while the test module that it was created from is still the
        // current one.
        CloseDialog();
        m_listener.reset();
        PluginModule::SetInstance(m_previousModule);
        SimDesktopTest::TearDown();
    }

    // What the hub window does: creates the dialog once (restores it later) and hands it over.
    void OpenDialog() {
        // Counts the requests to open, not the dialogs made, so a needless second request would
        // show.
        ++m_opened;
        if (!m_dialog) {
            m_dialog = std::make_shared<FakeChangePasswordDialog>();
            // The framework gets a plain pointer to the dialog, which m_dialog must keep alive as
            // long as the window exists. A failed assertion leaves only this function, before
            // SetDialog is reached.
            ASSERT_NE(OQ::CVexaApp::GetCurrentSession()->CreateVexaDialog(
                          TestModule(), IChangePasswordDialog::kLayoutTemplate, nullptr, m_dialog.get()),
                      nullptr);
        }
        m_listener->SetDialog(m_dialog);
    }

    void CloseDialog() {
        // The window may never have been created or may be gone already; only a live one is
        // destroyed, and always before the object behind it is released.
        if (m_dialog && m_dialog->m_hWnd != nullptr && IsWindow(m_dialog->m_hWnd) != FALSE) {
            DestroyWindow(m_dialog->m_hWnd);
        }
        m_dialog.reset();
    }

    // The framework calls from a thread of its own; the UI queue then runs the listener.
    void FromFramework(const std::function<void(QarnUnified::PasswordResetCallback&)>& call) {
        QarnUnified::sim::raiseOnWorkerThread([&] { call(*m_listener); });
        win32::sim::pump();
    }

    // Screen coordinates, so the tests compare differences of the edges and not the edges
    // themselves. A dialog must be open.
    RECT DialogRect() const {
        RECT rect{};
        GetWindowRect(m_dialog->m_hWnd, &rect);
        return rect;
    }

    HVEXAWND Item(int id) const { return vexaGetDlgItem(m_dialog->GetDialogWindow(), id); }
    // Reads the panel's own style bit, which does not depend on whether the windows around it are
    // visible.
    bool NoticeShown() const {
        return (vexaGetStyle(Item(IChangePasswordDialog::kNoticePanel)) & WS_VISIBLE) != 0;
    }
    std::wstring Notice() const { return vexaGetWindowText(Item(IChangePasswordDialog::kNoticeText)); }

    HINSTANCE m_previousModule = nullptr;
    int m_opened = 0;
    std::shared_ptr<FakeChangePasswordDialog> m_dialog;
    // The function captures the fixture and uses m_listener only when it is called, by which time
    // this initializer has finished.
    std::shared_ptr<HubPasswordListener> m_listener =
        std::make_shared<HubPasswordListener>(nullptr, [this] { OpenDialog(); });
    // A minimum length of 2 is what turns up as "rules(2)" in the recorded calls.
    std::shared_ptr<QarnUnified::PasswordPolicyRules> m_rules = [] {
        auto rules = std::make_shared<QarnUnified::PasswordPolicyRules>();
        rules->minimumLength = 2;
        return rules;
    }();
};

TEST_F(HubPasswordListenerTest, AnExpiringPasswordOpensTheDialogWithTheNoticeAndGrowsItOnce) {
    // Called directly and without a pump, to show that the call itself only queues the step.
    m_listener->OnPasswordResetRequired(m_rules, 1, "3");
    EXPECT_EQ(m_opened, 0) << "nothing happens on the framework's thread";
    win32::sim::pump();
    // Ends the test on failure, since the lines below reach through m_dialog, which is null until
    // the dialog is opened.
    ASSERT_EQ(m_opened, 1);
    const RECT first = DialogRect();
    EXPECT_EQ(Notice(), L"Your password expires in 3 day(s), please change your password.");
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(first.bottom - first.top, 340) << "300 and the notice panel's 40";
    EXPECT_EQ(first.right - first.left, 400);
    EXPECT_EQ(m_dialog->calls, std::vector<std::string>{"rules(2)"});

    // The second notice changes the text and passes the rules on again, but adds no height: 340
    // stays 340 and does not become 380.
    FromFramework([this](auto& listener) { listener.OnPasswordResetRequired(m_rules, 1, "2"); });
    EXPECT_EQ(m_opened, 1) << "an open dialog is not opened again";
    EXPECT_EQ(Notice(), L"Your password expires in 2 day(s), please change your password.");
    const RECT second = DialogRect();
    EXPECT_EQ(second.bottom - second.top, 340) << "the panel is shown already";
    EXPECT_EQ(m_dialog->calls, (std::vector<std::string>{"rules(2)", "rules(2)"}));
}

// With reason 0 the rules that came with the request are not passed on and the day count is not
// shown. They reach the open dialog only through the separate callback for rules.
TEST_F(HubPasswordListenerTest, AnotherReasonOnlyOpensTheDialog) {
    FromFramework([this](auto& listener) { listener.OnPasswordResetRequired(m_rules, 0, "3"); });
    EXPECT_EQ(m_opened, 1);
    EXPECT_TRUE(m_dialog->calls.empty());
    EXPECT_FALSE(NoticeShown());
    FromFramework([this](auto& listener) { listener.OnPasswordPolicyRulesRetrieved(m_rules); });
    EXPECT_EQ(m_dialog->calls, std::vector<std::string>{"rules(2)"});
}

// Each verdict is followed by its marker and then by a validation of the fields, in that order;
// the result of the change comes alone. Reading the secrets back shows that the text survives the
// way through the queue.
TEST_F(HubPasswordListenerTest, PasswordsReachTheDialogAsSecureStrings) {
    OpenDialog();
    FromFramework([](auto& listener) { listener.OnOldPasswordValidated(true, "old secret"); });
    FromFramework([](auto& listener) { listener.OnNewPasswordValidated(false, "new secret"); });
    FromFramework([](auto& listener) { listener.OnPasswordChangeResult(true, "changed secret"); });
    EXPECT_EQ(m_dialog->calls,
              (std::vector<std::string>{"oldVerdict(1, old secret)", "oldMarker(1)", "validate",
                                        "newVerdict(0, new secret)", "newMarker(0)", "validate",
                                        "result(1, changed secret)"}));
}

TEST_F(HubPasswordListenerTest, CallbacksAfterTheDialogClosedDoNothing) {
    OpenDialog();
    // A weak pointer watches the dialog without keeping it alive. That it has expired at the end
    // shows that the listener holds no owning reference.
    std::weak_ptr<FakeChangePasswordDialog> closed = m_dialog;
    CloseDialog();
    FromFramework([this](auto& listener) { listener.OnPasswordPolicyRulesRetrieved(m_rules); });
    FromFramework([](auto& listener) { listener.OnOldPasswordValidated(true, "x"); });
    FromFramework([](auto& listener) { listener.OnNewPasswordValidated(true, "y"); });
    FromFramework([](auto& listener) { listener.OnPasswordChangeResult(false, "z"); });
    EXPECT_TRUE(closed.expired());
    // The one opening is the test's own: none of these four callbacks asks for a new dialog,
    // unlike a reset request.
    EXPECT_EQ(m_opened, 1);
}

// A listener released before the UI queue runs leaves its steps undone.
TEST_F(HubPasswordListenerTest, AListenerReleasedBeforeTheQueueRunsDoesNothing) {
    m_listener->OnPasswordResetRequired(m_rules, 1, "3");
    // The queued step must not own the listener. If it kept it alive, the step would run and
    // OpenDialog would call SetDialog through the null m_listener.
    m_listener.reset();
    win32::sim::pump();
    EXPECT_EQ(m_opened, 0);
}

}  // namespace
