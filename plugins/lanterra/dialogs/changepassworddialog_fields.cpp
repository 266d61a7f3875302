// ChangePasswordDialog: the rule lists of the password policy, the framework's verdicts
// with their markers, and the checks of the three password fields that decide Save.

#include <string_view>

#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "dialogs/changepassworddialog.h"
#include "dialogs/passwordrulelines.h"
#include "oq/vexaapp.h"
#include "oq/vexalocalizationhelper.h"
#include "oq/vexamessages.h"
#include "secure/securebuffer.h"
#include "win32/messages.h"

namespace {

constexpr UINT kAcceptedMarker = 20360;
constexpr UINT kRejectedMarker = 20393;

// Two secure texts hold the same text: their clear bytes up to the first zero byte are
// equal (two empty texts are). The clear copies wipe themselves.
bool SameText(const qarn::SecureString& left, const qarn::SecureString& right) {
    qarn::SecureBuffer leftText;
    qarn::SecureBuffer rightText;
    left.get(leftText);
    right.get(rightText);
    return std::string_view(leftText.c_str()) == std::string_view(rightText.c_str());
}

bool IsShown(HVEXAWND window) { return (vexaGetStyle(window) & WS_VISIBLE) != 0; }

}  // namespace

// --- The rule lists ------------------------------------------------------------------

// Every line is hidden first, so that a policy with fewer rules than the one before
// leaves none of the old lines standing.
void ChangePasswordDialog::setPasswordRules() {
    if (!mPolicyRules) {
        return;
    }
    HideRuleLines();
    for (const PasswordRuleLine& line : PasswordRuleLines(*mPolicyRules)) {
        std::vector<std::wstring> arguments;
        if (line.number) {
            arguments.push_back(std::to_wstring(*line.number));
        }
        std::wstring text =
            VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), line.textId, arguments);
        std::wstring hint =
            line.listsEasyToGuess ? EasyToGuessHint(text, mPolicyRules->easyToGuessEntries) : text;
        setPasswordRuleText(line.list, line.index, std::move(text), std::move(hint));
    }
}

void ChangePasswordDialog::HideRuleLines() const {
    for (const OQ::CVexaWindow& line : mMustContainLines) {
        ShowInPlace(line, false);
    }
    for (const OQ::CVexaWindow& line : mCannotContainLines) {
        ShowInPlace(line, false);
    }
}

void ChangePasswordDialog::setPasswordRuleText(int list, int index, std::wstring text,
                                               std::wstring hint) const {
    OQ::CVexaWindow line;
    if (list == PasswordRuleLine::kMustContain) {
        if (index < 0 || index >= static_cast<int>(mMustContainLines.size())) {
            HostLog({mRuntime, LogLevel::Error, "ChangePasswordDialog::setPasswordRuleText"},
                    L"Password rule index is invalid");
            return;
        }
        line = mMustContainLines[static_cast<std::size_t>(index)];
    } else if (list == PasswordRuleLine::kCannotContain && index >= 0 &&
               index < static_cast<int>(mCannotContainLines.size())) {
        line = mCannotContainLines[static_cast<std::size_t>(index)];
    } else {
        return;
    }
    ShowInPlace(line, true);
    line.SendMessage(WM_SETTEXT, 0, text.empty() ? 0 : reinterpret_cast<LPARAM>(text.c_str()));
    if (!hint.empty()) {
        line.SendMessage(VEXAM_SETHINT, 0, reinterpret_cast<LPARAM>(hint.c_str()));
    }
}

// --- The verdicts and the markers ------------------------------------------------------

void ChangePasswordDialog::SetOldPasswordVerdict(bool valid, const qarn::SecureString& password) {
    m_old.valid = valid;
    m_old.validated = password;
}

void ChangePasswordDialog::SetNewPasswordVerdict(bool valid, const qarn::SecureString& password) {
    m_new.valid = valid;
    m_new.validated = password;
}

void ChangePasswordDialog::SetOldPasswordMarker(bool valid) { SetMarker(m_old, valid); }

void ChangePasswordDialog::SetNewPasswordMarker(bool valid) { SetMarker(m_new, valid); }

// A verdict on a password the user has changed since is not shown beside the new text.
void ChangePasswordDialog::SetMarker(const JudgedField& field, bool valid) const {
    if (!HoldsJudgedText(field)) {
        ShowInPlace(field.marker, false);
        return;
    }
    field.marker.SendMessage(VEXAM_SETPICTURE, valid ? kAcceptedMarker : kRejectedMarker,
                             reinterpret_cast<LPARAM>(PluginModule::Instance()));
    if (!IsShown(field.marker)) {
        ShowInPlace(field.marker, true);
    }
}

bool ChangePasswordDialog::HoldsJudgedText(const JudgedField& field) {
    return SameText(field.edit.GetWindowSecureText(), field.validated);
}

// --- The checks of the fields -----------------------------------------------------------

bool ChangePasswordDialog::IsSaveAllowed() const {
    return HoldsJudgedText(m_old) && HoldsJudgedText(m_new) && m_old.valid && m_new.valid && PasswordsMatch();
}

bool ChangePasswordDialog::PasswordsMatch() const {
    return SameText(m_new.edit.GetWindowSecureText(), mConfirmPasswordEdit.GetWindowSecureText());
}

void ChangePasswordDialog::ValidateFields() {
    CheckOldPassword();
    CheckNewPassword();
    const bool match = PasswordsMatch();
    OQ::CVexaApp* const app = vexaGetApp20190619(m_hVexaWnd);
    const HVEXAWND focus = app != nullptr ? app->GetFocus() : nullptr;
    if (m_old.valid && m_new.valid && match) {
        SetEditPicture(mConfirmPasswordEdit, kNormalField);
        EnableSave(true);
        if (app != nullptr && focus == mCancelButton && mSaveButton.IsWindowEnabled()) {
            app->SetFocus(mSaveButton, 0);
        }
        return;
    }
    if (!match) {
        SetEditPicture(mConfirmPasswordEdit, kErrorField);
    }
    if (app != nullptr && focus == mSaveButton) {
        app->SetFocus(mCancelButton, 0);
    }
    EnableSave(false);
}

void ChangePasswordDialog::CheckOldPassword() {
    CheckField(m_old, &QarnUnified::SystemService::checkOldPassword);
}

void ChangePasswordDialog::CheckNewPassword() {
    CheckField(m_new, &QarnUnified::SystemService::checkNewPassword);
}

// A text the framework has judged shows its verdict; any other is sent to the framework,
// and the marker waits hidden for the verdict.
void ChangePasswordDialog::CheckField(JudgedField& field,
                                      void (QarnUnified::SystemService::*check)(std::string_view)) {
    qarn::SecureBuffer text;
    field.edit.GetWindowSecureText().get(text);
    if (text.size() == 0) {
        if (IsShown(field.marker)) {
            ShowInPlace(field.marker, false);
        }
        return;
    }
    if (HoldsJudgedText(field)) {
        SetMarker(field, field.valid);
        return;
    }
    ShowInPlace(field.marker, false);
    if (const std::shared_ptr<QarnUnified::SystemService> system = System()) {
        (*system.*check)(text.c_str());
    }
}

// Save stays disabled while a change is on its way.
void ChangePasswordDialog::EnableSave(bool enable) const {
    mSaveButton.EnableWindow(enable && !m_changeInFlight ? TRUE : FALSE);
}
