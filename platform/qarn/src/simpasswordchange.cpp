// The simulated system service's password change: the plug-in's calls, recorded without
// passwords, and the framework's answers to the password-reset callbacks.

#include <string>

#include "qarn/simsystemservice.h"
#include "simcallbackset.h"
#include "wipetext.h"

namespace QarnUnified::sim {

namespace {

// Tells only whether a password was given, so the journal lines below never contain its text.
const char* PasswordMark(std::string_view password) {
    return password.empty() ? "no password" : "a password";
}

}  // namespace

void SimSystemService::storeCredentials(const std::string& userName, const qarn::SecureString& password,
                                        std::uint32_t authenticatorId) {
    m_calls->record("SystemService.storeCredentials(\"" + userName + "\", a secure password, " +
                    std::to_string(authenticatorId) + ")");
    // The observer is optional. It runs after the journal entry and receives the password itself,
    // which the entry only mentions.
    if (m_storeCredentialsObserver) {
        m_storeCredentialsObserver(userName, password, authenticatorId);
    }
}

// Only recorded; the answer comes when providePasswordPolicy is called.
void SimSystemService::requestPasswordPolicy() { m_calls->record("SystemService.requestPasswordPolicy()"); }

// Keeps a copy of the password and marks the check as pending; the callbacks hear nothing until
// answerOldPasswordCheck. A second check before the answer replaces the first, and one answer then
// covers both.
void SimSystemService::checkOldPassword(std::string_view password) {
    m_calls->record(std::string("SystemService.checkOldPassword(") + PasswordMark(password) + ")");
    // Wiped before the assignment, because assign may move to a new buffer or overwrite only part
    // of the old text.
    WipeText(m_oldPasswordCheck);
    m_oldPasswordCheck.assign(password);
    m_oldCheckPending = true;
}

void SimSystemService::checkNewPassword(std::string_view password) {
    m_calls->record(std::string("SystemService.checkNewPassword(") + PasswordMark(password) + ")");
    WipeText(m_newPasswordCheck);
    m_newPasswordCheck.assign(password);
    m_newCheckPending = true;
}

// Only the new password is kept, since answerPasswordChange hands that one to the callbacks; the
// old one leaves just its mark in the journal.
void SimSystemService::changePassword(std::string_view oldPassword, std::string_view newPassword) {
    m_calls->record(std::string("SystemService.changePassword(") + PasswordMark(oldPassword) + ", " +
                    PasswordMark(newPassword) + ")");
    WipeText(m_changedPassword);
    m_changedPassword.assign(newPassword);
    m_changePending = true;
}

template <class Call>
std::size_t SimSystemService::ToPasswordResetCallbacks(Call call) const {
    // A local copy of the list, so the loop stays valid and each callback stays alive if one is
    // removed during a call. The count returned is that of this copy.
    const std::vector<std::shared_ptr<PasswordResetCallback>> callbacks = m_passwordResetCallbacks->held();
    for (const std::shared_ptr<PasswordResetCallback>& callback : callbacks) {
        call(*callback);
    }
    return callbacks.size();
}

std::size_t SimSystemService::providePasswordPolicy(std::shared_ptr<PasswordPolicyRules> rules) {
    // Stored before the callbacks run, because the lambda reads the member, and kept afterwards
    // for requirePasswordReset.
    m_passwordPolicy = std::move(rules);
    return ToPasswordResetCallbacks([this](PasswordResetCallback& callback) {
        callback.OnPasswordPolicyRulesRetrieved(m_passwordPolicy);
    });
}

// Returns how many callbacks were told. Zero means either that no check was pending or that no
// callback is registered.
std::size_t SimSystemService::answerOldPasswordCheck(bool valid) {
    if (!m_oldCheckPending) {
        return 0;
    }
    // Cleared before the calls, so one check gets one answer.
    m_oldCheckPending = false;
    const std::size_t heard = ToPasswordResetCallbacks([this, valid](PasswordResetCallback& callback) {
        callback.OnOldPasswordValidated(valid, m_oldPasswordCheck);
    });
    // The wipe has to follow the calls, as the callbacks are handed this text.
    WipeText(m_oldPasswordCheck);
    return heard;
}

std::size_t SimSystemService::answerNewPasswordCheck(bool valid) {
    if (!m_newCheckPending) {
        return 0;
    }
    m_newCheckPending = false;
    const std::size_t heard = ToPasswordResetCallbacks([this, valid](PasswordResetCallback& callback) {
        callback.OnNewPasswordValidated(valid, m_newPasswordCheck);
    });
    WipeText(m_newPasswordCheck);
    return heard;
}

// Works like the two check answers, and a failed change uses up the request and wipes the password
// just as a successful one does.
std::size_t SimSystemService::answerPasswordChange(bool success) {
    if (!m_changePending) {
        return 0;
    }
    m_changePending = false;
    const std::size_t heard = ToPasswordResetCallbacks([this, success](PasswordResetCallback& callback) {
        callback.OnPasswordChangeResult(success, m_changedPassword);
    });
    WipeText(m_changedPassword);
    return heard;
}

// Needs no pending request, so it can be raised at any time. It passes on the policy last stored
// by providePasswordPolicy.
std::size_t SimSystemService::requirePasswordReset(int reason, const std::string& text) {
    return ToPasswordResetCallbacks([this, reason, &text](PasswordResetCallback& callback) {
        callback.OnPasswordResetRequired(m_passwordPolicy, reason, text);
    });
}

}  // namespace QarnUnified::sim
