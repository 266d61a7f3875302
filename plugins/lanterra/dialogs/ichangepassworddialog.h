#pragma once
// The password-change dialog: shown once the framework has handed it the password
// policy rules. Its body comes with the dialogs; the hub window reaches it through this
// interface, made by its factory.

#include "win32/types.h"

class IChangePasswordDialog {
public:
    virtual ~IChangePasswordDialog() = default;
    // Creates the window "ChangePasswordDialog" from layout template 20334 (no parent
    // window); the window, or null when none was made.
    virtual HWND CreateDialogWindow() = 0;
    // The dialog's window; null once it is gone.
    virtual HWND GetWindow() const = 0;
    // Whether the framework's password policy rules have arrived (the dialog then shows).
    virtual bool HasPolicyRules() const = 0;
};
