#pragma once
// The change-password dialog. The hub window makes its window once the framework has
// handed it the password policy rules; the password-reset listener drives it: its window
// of the window class library (the notice panel 21909, hidden in layout template 20334,
// with its text 21906), the framework's verdicts on the old and the new password with the
// passwords it judged, the password policy, the markers beside the two password edits,
// the check of the fields, and the result of the change. Both reach it through this
// interface, made by the hub window's factory. All on the UI thread.

#include <memory>

#include "oq/vexaapi.h"
#include "qarn/passwordresetcallback.h"
#include "secure/securestring.h"
#include "win32/types.h"

class IChangePasswordDialog {
public:
    static constexpr UINT kLayoutTemplate = 20334;
    static constexpr int kNoticePanel = 21909;
    static constexpr int kNoticeText = 21906;

    virtual ~IChangePasswordDialog() = default;

    // Creates the window "ChangePasswordDialog" from layout template 20334 (no parent
    // window); the window, or null when none was made.
    virtual HWND CreateDialogWindow() = 0;
    // The dialog's window; null once it is being destroyed or gone.
    virtual HWND GetWindow() const = 0;
    // Whether the framework's password policy rules have arrived (the dialog then shows).
    virtual bool HasPolicyRules() const = 0;

    // The dialog's window of the window class library; null while it has none.
    virtual HVEXAWND GetDialogWindow() const = 0;
    // Keeps the rules; with rules it builds their list and shows the window.
    virtual void OnPasswordPolicyRulesRetrieved(std::shared_ptr<QarnUnified::PasswordPolicyRules> rules) = 0;
    // The framework's verdict and the password it judged.
    virtual void SetOldPasswordVerdict(bool valid, const qarn::SecureString& password) = 0;
    virtual void SetNewPasswordVerdict(bool valid, const qarn::SecureString& password) = 0;
    // The check mark or the warning beside the edit, while the edit holds the password
    // the verdict was given for; hidden otherwise.
    virtual void SetOldPasswordMarker(bool valid) = 0;
    virtual void SetNewPasswordMarker(bool valid) = 0;
    // Checks the three edits again and enables Save only when all pass.
    virtual void ValidateFields() = 0;
    // The framework's result of the change, with the new password it was asked for.
    virtual void OnPasswordChangeResult(bool success, const qarn::SecureString& newPassword) = 0;
};
