#pragma once
// Drives a change of the user's password, registered with the system service (its
// operations 47 and 48): the framework asks for the change, hands over the password
// policy the system service was asked for, judges the old and the new password it was
// given (its checks) and reports the result of the change it was asked for. Called on the framework's thread,
// which may be any thread. Every notice does nothing unless overridden. Passwords and texts are narrow
// (UTF-8) copies that the callback owns.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qarn/unifiedcallback.h"

namespace QarnUnified {

// The server's password policy: what a new password must and must not contain. The
// reads stand in the order of the framework's record. Numbers of 0 or below set no
// rule; the number of previous passwords counts only while their check is on.
struct PasswordPolicyRules {
    bool easyToGuessCheck = false;
    bool mixedCaseRequired = false;
    bool previousPasswordsCheck = false;
    std::int32_t minimumLength = 0;
    std::int32_t minimumAlphaCharacters = 0;
    std::int32_t minimumNumericCharacters = 0;
    std::int32_t minimumSpecialCharacters = 0;
    std::int32_t previousPasswordsCount = 0;
    // The easy-to-guess passwords the server lists (may be empty or null).
    std::shared_ptr<std::vector<std::string>> easyToGuessEntries;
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
    // The result of the change the user asked for, with the new password it was asked
    // for.
    virtual void OnPasswordChangeResult(bool success, std::string newPassword);
};

}  // namespace QarnUnified
