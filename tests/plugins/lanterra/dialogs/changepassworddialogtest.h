#pragma once
// The change-password dialog's tests: the plug-in's dialog made from the library's layout
// with the plug-in's password listener between it and the simulated framework, which
// answers the dialog's requests when the test says so. The user types into the fields
// and moves the keyboard focus between them.

#include <memory>
#include <string>
#include <vector>

#include "dialogs/changepassworddialog.h"
#include "lifecycle/listeners/hubpasswordlistener.h"
#include "plugins/lanterra/dialogs/dialogtest.h"

namespace dialogtest {

inline constexpr int kOldPassword = 20352;
inline constexpr int kNewPassword = 20353;
inline constexpr int kConfirmPassword = 20354;
inline constexpr int kSave = 20350;
inline constexpr int kCancel = 20355;
inline constexpr int kOldMarker = 20363;
inline constexpr int kNewMarker = 20362;
inline constexpr int kMessage = 20357;
inline constexpr int kErrorIcon = 20398;
inline constexpr int kExpiryBanner = 21909;
inline constexpr UINT kAccepted = 20360;
inline constexpr UINT kRejected = 20393;
inline constexpr UINT kNormalField = 20394;
inline constexpr UINT kErrorField = 20395;

class ChangePasswordDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_system->addPasswordResetCallback(m_listener);
        ASSERT_NE(m_dialog->CreateDialogWindow(), nullptr);
        m_listener->SetDialog(m_dialog);
    }
    void TearDown() override {
        if (m_dialog->GetWindow() != nullptr) {
            DestroyWindow(m_dialog->GetWindow());
        }
        m_system->removePasswordResetCallback(m_listener);
        m_dialog.reset();
        DialogTest::TearDown();
    }

    // A new dialog in place of the one before, which goes with its window.
    void Reopen() {
        if (m_dialog->GetWindow() != nullptr) {
            DestroyWindow(m_dialog->GetWindow());
        }
        m_dialog = std::make_shared<ChangePasswordDialog>(&m_host, &m_framework);
        ASSERT_NE(m_dialog->CreateDialogWindow(), nullptr);
        m_listener->SetDialog(m_dialog);
    }

    static std::shared_ptr<QarnUnified::PasswordPolicyRules> Policy(int minimumLength) {
        auto rules = std::make_shared<QarnUnified::PasswordPolicyRules>();
        rules->minimumLength = minimumLength;
        return rules;
    }
    // The framework hands over the policy; the dialog shows.
    void GivePolicy(std::shared_ptr<QarnUnified::PasswordPolicyRules> rules = Policy(8)) {
        m_system->providePasswordPolicy(std::move(rules));
        win32::sim::pump();
    }

    HVEXAWND Dialog() const { return m_dialog->GetDialogWindow(); }
    HVEXAWND Item(int id) const { return vexaGetDlgItem(Dialog(), id); }
    OQ::sim::ElementSnapshot Of(int id) const { return Element(Dialog(), id); }
    void Type(int id, const std::wstring& text) const { ASSERT_TRUE(OQ::sim::typeText(Item(id), text)); }
    // The keyboard focus comes to the field and leaves it for Cancel.
    void Leave(int id) const {
        OQ::CVexaApp::GetCurrentSession()->SetFocus(Item(id));
        OQ::CVexaApp::GetCurrentSession()->SetFocus(Item(kCancel));
    }
    void TypeAndLeave(int id, const std::wstring& text) const {
        Type(id, text);
        Leave(id);
    }
    // The framework's verdict on the password it was last given, through the listener.
    void AnswerOld(bool valid) {
        m_system->answerOldPasswordCheck(valid);
        win32::sim::pump();
    }
    void AnswerNew(bool valid) {
        m_system->answerNewPasswordCheck(valid);
        win32::sim::pump();
    }
    // Both passwords typed and judged, and the confirmation typed.
    void Judge(const std::wstring& oldPassword, bool oldValid, const std::wstring& newPassword, bool newValid,
               const std::wstring& confirmation) {
        TypeAndLeave(kOldPassword, oldPassword);
        AnswerOld(oldValid);
        TypeAndLeave(kNewPassword, newPassword);
        AnswerNew(newValid);
        Type(kConfirmPassword, confirmation);
    }
    bool SaveEnabled() const { return Of(kSave).enabled; }
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : m_system->calls()) {
            if (line.rfind(prefix, 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::shared_ptr<ChangePasswordDialog> m_dialog =
        std::make_shared<ChangePasswordDialog>(&m_host, &m_framework);
    std::shared_ptr<HubPasswordListener> m_listener =
        std::make_shared<HubPasswordListener>(&m_framework, [] {});
};

}  // namespace dialogtest
