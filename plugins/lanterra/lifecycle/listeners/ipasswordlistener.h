#pragma once
// The password-reset listener as the hub window holds it: the framework's password-reset
// callback, and the dialog it drives, which the hub window hands it each time it creates
// or restores the change-password dialog.

#include <memory>

#include "dialogs/ichangepassworddialog.h"
#include "qarn/passwordresetcallback.h"

class IPasswordListener : public QarnUnified::PasswordResetCallback {
public:
    virtual void SetDialog(std::weak_ptr<IChangePasswordDialog> dialog) = 0;
};
