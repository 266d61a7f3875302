#pragma once
// The password-reset listener: passes the framework's password-change callbacks to the
// change-password dialog, and has the hub window open the dialog when the framework asks
// for a change while none is open. Every callback is taken to the UI thread first; there
// the dialog is reached through a weak reference, so a dialog the user closed is
// skipped. The passwords the framework judged, and the new password it reports with the
// result, are kept only as secure strings: each narrow copy is wiped before the step
// that hands it to the dialog is posted.

#include <functional>
#include <memory>
#include <string>

#include "lifecycle/listeners/ipasswordlistener.h"
#include "qarn/servicefactory.h"
#include "secure/securestring.h"

class HubPasswordListener final : public IPasswordListener,
                                  public std::enable_shared_from_this<HubPasswordListener> {
public:
    // `openDialog` asks the hub window to create or restore the dialog (which then hands
    // it to SetDialog).
    HubPasswordListener(QarnUnified::ServiceFactory* serviceFactory, std::function<void()> openDialog);

    void SetDialog(std::weak_ptr<IChangePasswordDialog> dialog) override { m_dialog = std::move(dialog); }

    void OnPasswordResetRequired(std::shared_ptr<QarnUnified::PasswordPolicyRules> rules, int reason,
                                 std::string days) override;
    void OnPasswordPolicyRulesRetrieved(std::shared_ptr<QarnUnified::PasswordPolicyRules> rules) override;
    void OnOldPasswordValidated(bool valid, std::string password) override;
    void OnNewPasswordValidated(bool valid, std::string password) override;
    void OnPasswordChangeResult(bool success, std::string newPassword) override;

    QarnUnified::ServiceFactory* GetServiceFactory() const { return m_serviceFactory; }

private:
    // Runs `step` on the UI thread while this listener exists.
    template <class Step>
    void OnUiThread(Step step) {
        DispatchToUi(std::function<void(HubPasswordListener&)>(std::move(step)));
    }
    void DispatchToUi(std::function<void(HubPasswordListener&)> step);

    void HandleResetRequired(const std::shared_ptr<QarnUnified::PasswordPolicyRules>& rules, int reason,
                             const std::string& days);
    void HandleRulesRetrieved(const std::shared_ptr<QarnUnified::PasswordPolicyRules>& rules);
    void HandleValidated(bool old, bool valid, const qarn::SecureString& password);
    void ShowExpiryNotice(IChangePasswordDialog& dialog, const std::string& days);

    std::weak_ptr<IChangePasswordDialog> m_dialog;
    QarnUnified::ServiceFactory* m_serviceFactory;
    std::function<void()> m_openDialog;
};
