// Out-of-line destructors, names and empty notices of the forced-logout, password-reset
// and problem-report callbacks, so that each has one type identity in the process.

#include "qarn/forcedlogoutcallback.h"
#include "qarn/passwordresetcallback.h"
#include "qarn/telephonyprtobserver.h"

namespace QarnUnified {

ForcedLogoutCallback::~ForcedLogoutCallback() = default;
std::string ForcedLogoutCallback::getName() const { return "ForcedLogoutCallback"; }
void ForcedLogoutCallback::OnForcedLogout(int /*reason*/) {}

PasswordResetCallback::~PasswordResetCallback() = default;
std::string PasswordResetCallback::getName() const { return "PasswordResetCallback"; }
void PasswordResetCallback::OnPasswordResetRequired(std::shared_ptr<PasswordPolicyRules> /*rules*/,
                                                    int /*reason*/, std::string /*days*/) {}
void PasswordResetCallback::OnPasswordPolicyRulesRetrieved(std::shared_ptr<PasswordPolicyRules> /*rules*/) {}
void PasswordResetCallback::OnOldPasswordValidated(bool /*valid*/, std::string /*password*/) {}
void PasswordResetCallback::OnNewPasswordValidated(bool /*valid*/, std::string /*password*/) {}
void PasswordResetCallback::OnPasswordChangeResult(bool /*success*/, std::string /*text*/) {}

TelephonyPRTObserver::~TelephonyPRTObserver() = default;
std::string TelephonyPRTObserver::getName() const { return "TelephonyPRTObserver"; }
void TelephonyPRTObserver::onPRTStart() {}

}  // namespace QarnUnified
