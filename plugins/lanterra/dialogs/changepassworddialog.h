#pragma once
// The change-password dialog (layout template 20334, no parent window): the server's
// password policy as two rule lists beside the old, the new and the confirmation field,
// the framework's verdicts on the old and the new password shown by a marker beside
// each, Save and Cancel, the progress and result text, and the expiry banner that the
// password listener shows. It is shown once the policy has arrived. Every typed password
// is read as a secure string; a clear copy lives only for one framework call or one
// comparison, in a buffer that wipes itself.
//
// Save is disabled until the fields pass the checks, and from a click until the
// framework's result; it sends nothing unless the typed passwords are the ones the
// framework accepted and the confirmation matches (IsSaveAllowed). A marker shows a
// verdict only beside the password it was given for.
//
// The class is defined over two files:
//   changepassworddialog.cpp          the window, its message map, sending and the result
//   changepassworddialog_fields.cpp   the rule lists, the verdicts, the markers and the
//                                     checks of the fields
//
// On WM_DESTROY the dialog marks itself destroying (GetWindow answers null) and fires
// "DestroyChangePasswordDialogEvent"; it keeps itself alive until the message is over, so
// an owner that lets go of it on that event, at once or later, never destroys it inside
// its own handler. UI thread only.

#include <array>
#include <memory>

#include "atl/window.h"
#include "dialogs/dialogicons.h"
#include "dialogs/ichangepassworddialog.h"
#include "host/pluginruntime.h"
#include "oq/vexadialogimpl.h"
#include "oq/vexaeditext.h"
#include "oq/vexawindow.h"
#include "qarn/servicefactory.h"
#include "qarn/systemservice.h"
#include "secure/securestring.h"

class ChangePasswordDialog final : public IChangePasswordDialog,
                                   public OQ::CVexaDialogImpl<ChangePasswordDialog, ATL::CWindow>,
                                   public std::enable_shared_from_this<ChangePasswordDialog> {
public:
    // Neither pointer is owned; both outlive the dialog.
    ChangePasswordDialog(IPluginRuntime* runtime, QarnUnified::ServiceFactory* serviceFactory);
    ChangePasswordDialog(const ChangePasswordDialog&) = delete;
    ChangePasswordDialog& operator=(const ChangePasswordDialog&) = delete;

    // --- IChangePasswordDialog ------------------------------------------------------
    HWND CreateDialogWindow() override;
    HWND GetWindow() const override { return m_destroying ? nullptr : m_hWnd; }
    bool HasPolicyRules() const override { return mPolicyRules != nullptr; }
    HVEXAWND GetDialogWindow() const override { return m_hVexaWnd; }
    void OnPasswordPolicyRulesRetrieved(std::shared_ptr<QarnUnified::PasswordPolicyRules> rules) override;
    void SetOldPasswordVerdict(bool valid, const qarn::SecureString& password) override;
    void SetNewPasswordVerdict(bool valid, const qarn::SecureString& password) override;
    void SetOldPasswordMarker(bool valid) override;
    void SetNewPasswordMarker(bool valid) override;
    void ValidateFields() override;
    void OnPasswordChangeResult(bool success, const qarn::SecureString& newPassword) override;

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // Whether Save may send: the old and the new password are the ones the framework
    // accepted, and the confirmation equals the new password.
    bool IsSaveAllowed() const;

private:
    // The confirmation and new-password fields' backgrounds.
    static constexpr UINT kNormalField = 20394;
    static constexpr UINT kErrorField = 20395;

    // One of the two judged fields with its marker and the framework's last verdict.
    struct JudgedField {
        OQ::CVexaEditExt edit;
        OQ::CVexaWindow marker;
        qarn::SecureString validated;
        bool valid = false;
    };

    // changepassworddialog.cpp
    void OnInitDialog();
    void BindControls();
    void OnDestroy();
    void OnClose();
    void OnSaveButtonClicked();
    void OnEditChanged();
    void RemoveExpiryBanner();
    void StoreNewPassword(const qarn::SecureString& newPassword) const;
    void ResetFields(bool clearOld);
    void SetMessage(UINT stringId) const;
    std::shared_ptr<QarnUnified::SystemService> System() const;

    // changepassworddialog_fields.cpp
    void setPasswordRules();
    void setPasswordRuleText(int list, int index, std::wstring text, std::wstring hint) const;
    void HideRuleLines() const;
    void CheckOldPassword();
    void CheckNewPassword();
    // Shows the marker for the field's stored verdict, or asks the framework about a text
    // it has not judged.
    void CheckField(JudgedField& field, void (QarnUnified::SystemService::*check)(std::string_view));
    void SetMarker(const JudgedField& field, bool valid) const;
    bool PasswordsMatch() const;
    // The field holds the password the framework's last verdict was given for.
    static bool HoldsJudgedText(const JudgedField& field);
    void EnableSave(bool enable) const;
    static void SetEditPicture(const OQ::CVexaEditExt& edit, UINT picture);
    // Shows or hides an element where it stands.
    static void ShowInPlace(HVEXAWND window, bool shown);

    DialogIcons m_icons;
    std::shared_ptr<QarnUnified::PasswordPolicyRules> mPolicyRules;
    IPluginRuntime* mRuntime;
    QarnUnified::ServiceFactory* mServiceFactory;
    std::array<OQ::CVexaWindow, 5> mMustContainLines;
    std::array<OQ::CVexaWindow, 3> mCannotContainLines;
    OQ::CVexaWindow mMessageText;
    OQ::CVexaWindow mErrorIcon;
    JudgedField m_old;
    JudgedField m_new;
    OQ::CVexaEditExt mConfirmPasswordEdit;
    OQ::CVexaWindow mSaveButton;
    OQ::CVexaWindow mCancelButton;
    OQ::CVexaWindow mExpiryBanner;
    // A change was sent and its result has not come yet.
    bool m_changeInFlight = false;
    bool m_destroying = false;
};
