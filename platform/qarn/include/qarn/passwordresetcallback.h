#pragma once
// Drives a change of the user's password, registered with the system service (its
// operations 47 and 48): the framework asks for the change, hands over the password
// policy, judges the old and the new password as the user types them and reports the
// result. Called on the framework's thread, which may be any thread. Every notice does
// nothing unless overridden. Passwords and texts are narrow (UTF-8) copies that the
// callback owns.

#include <memory>
#include <string>
#include <vector>

#include "qarn/unifiedcallback.h"

namespace QarnUnified {

// The rules that a new password must keep, as texts to show the user.
struct PasswordPolicyRules {
    std::vector<std::string> rules;
};

class PasswordResetCallback : public UnifiedCallback {
public:
    // Why a change is asked for.
    enum Reason : int { PasswordExpiresSoon = 1 };

    ~PasswordResetCallback() override;
    std::string getName() const override;
    // The password must be changed: the policy (may be empty), the reason and, for a
    // password that expires soon, the number of days left as text.
    virtual void OnPasswordResetRequired(std::shared_ptr<PasswordPolicyRules> rules, int reason,
                                         std::string days);
    virtual void OnPasswordPolicyRulesRetrieved(std::shared_ptr<PasswordPolicyRules> rules);
    // The framework's verdict on the old or the new password that it was given.
    virtual void OnOldPasswordValidated(bool valid, std::string password);
    virtual void OnNewPasswordValidated(bool valid, std::string password);
    // The result of the change the user asked for, with the framework's text.
    virtual void OnPasswordChangeResult(bool success, std::string text);
};

}  // namespace QarnUnified
