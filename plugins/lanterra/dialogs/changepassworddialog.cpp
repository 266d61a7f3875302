// ChangePasswordDialog: the window, its message map, sending the change and the result.

#include "dialogs/changepassworddialog.h"

#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "common/uithreaddispatch.h"
#include "oq/vexaapp.h"
#include "oq/vexalocalizationhelper.h"
#include "oq/vexamessages.h"
#include "secure/securebuffer.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr int kOldPasswordEdit = 20352;
constexpr int kNewPasswordEdit = 20353;
constexpr int kConfirmPasswordEdit = 20354;
constexpr WORD kSaveButton = 20350;
constexpr WORD kCancelButton = 20355;
constexpr int kOldPasswordMarker = 20363;
constexpr int kNewPasswordMarker = 20362;
constexpr int kMessageText = 20357;
constexpr int kErrorIcon = 20398;
// The position in these arrays is the line's index in the rule lists. Their lengths must match
// mMustContainLines and mCannotContainLines, because BindControls uses these sizes to index those
// members.
constexpr std::array<int, 5> kMustContainLines{20379, 20380, 20381, 20382, 20387};
constexpr std::array<int, 3> kCannotContainLines{20383, 20384, 20385};

constexpr UINT kChangingPassword = 40531;
constexpr UINT kChangeSucceeded = 40532;
constexpr UINT kChangeFailed = 40533;
// An element shown or hidden in place.
constexpr UINT kShowInPlace = 0x47;
constexpr UINT kHideInPlace = 0x87;

}  // namespace

ChangePasswordDialog::ChangePasswordDialog(IPluginRuntime* runtime,
                                           QarnUnified::ServiceFactory* serviceFactory)
    : mRuntime(runtime), mServiceFactory(serviceFactory) {}

HWND ChangePasswordDialog::CreateDialogWindow() {
    // Repeated calls return the existing window. After WM_DESTROY m_destroying stays set, so
    // nothing is created and null is returned; a new dialog object is needed then.
    if (m_hWnd == nullptr && !m_destroying) {
        OQ::CVexaApp::GetCurrentSession()->CreateVexaDialog(PluginModule::Instance(), kLayoutTemplate,
                                                            nullptr, this);
    }
    return GetWindow();
}

std::shared_ptr<QarnUnified::SystemService> ChangePasswordDialog::System() const {
    // Looked up afresh on each call and possibly empty, so every caller tests the result.
    return GetSystemService(mServiceFactory);
}

BOOL ChangePasswordDialog::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result,
                                                DWORD msgMapId) {
    if (msgMapId != 0) {
        return FALSE;
    }
    result = 0;
    if (message == WM_INITDIALOG) {
        OnInitDialog();
        return TRUE;
    }
    if (message == WM_DESTROY) {
        OnDestroy();
        // FALSE reports the message as unhandled, so that further processing of WM_DESTROY can
        // still take place.
        return FALSE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    switch (LOWORD(wParam)) {
        case IDCANCEL:
            OnClose();
            return TRUE;
        case kSaveButton:
            OnSaveButtonClicked();
            return TRUE;
        case kCancelButton:
            DestroyWindow(m_hWnd);
            return TRUE;
        default:
            break;
    }
    // Neither branch asks which field sent the notification: a change in any of them re-evaluates
    // Save, and leaving any of them runs the field checks.
    if (HIWORD(wParam) == EN_CHANGE) {
        OnEditChanged();
    } else if (HIWORD(wParam) == EN_KILLFOCUS) {
        ValidateFields();
    }
    return FALSE;
}

void ChangePasswordDialog::OnInitDialog() {
    if (IsWindow() == FALSE) {
        return;
    }
    HostLog({mRuntime, LogLevel::Detail, "ChangePasswordDialog::OnInitDialog"},
            L"Initializing ChangePasswordDialog");
    m_icons = SetDialogIcons(mRuntime, m_hWnd);
    // Binding comes before the calls below: EnableSave needs the Save button, and an arriving
    // policy fills the rule lines.
    BindControls();
    EnableSave(false);
    if (const std::shared_ptr<QarnUnified::SystemService> system = System()) {
        system->requestPasswordPolicy();
    }
    // If the rules are already here, the window is shown now. Otherwise it stays hidden until
    // OnPasswordPolicyRulesRetrieved receives them.
    if (mPolicyRules) {
        HostLog({mRuntime, LogLevel::Trace, "ChangePasswordDialog::OnInitDialog"},
                L"Policy Rules Retrieved - Showing Change Password Window");
        ShowWindow(SW_SHOW);
        return;
    }
    HostLog({mRuntime, LogLevel::Trace, "ChangePasswordDialog::OnInitDialog"},
            L"Policy Rules not available - waiting for callback");
}

void ChangePasswordDialog::BindControls() {
    const auto item = [this](int id) {
        return OQ::CVexaWindow(vexaGetDlgItem(m_hVexaWnd, id));
    };
    for (std::size_t line = 0; line < kMustContainLines.size(); ++line) {
        mMustContainLines[line] = item(kMustContainLines[line]);
    }
    for (std::size_t line = 0; line < kCannotContainLines.size(); ++line) {
        mCannotContainLines[line] = item(kCannotContainLines[line]);
    }
    m_old.marker = item(kOldPasswordMarker);
    m_new.marker = item(kNewPasswordMarker);
    mMessageText = item(kMessageText);
    mErrorIcon = item(kErrorIcon);
    // The three password fields are subclassed, unlike the other elements, which are only wrapped.
    // OnDestroy has to undo each of these, so a field added here needs its counterpart there.
    m_old.edit.SubclassWindow(item(kOldPasswordEdit));
    m_new.edit.SubclassWindow(item(kNewPasswordEdit));
    mConfirmPasswordEdit.SubclassWindow(item(kConfirmPasswordEdit));
    mSaveButton = item(kSaveButton);
    mCancelButton = item(kCancelButton);
    mExpiryBanner = item(kNoticePanel);
    if (OQ::CVexaApp* app = vexaGetApp20190619(m_hVexaWnd)) {
        app->SetFocus(m_old.edit.m_hVexaWnd, 0);
    }
}

// The owner may let go of the dialog on the event, even before this message is over: a
// step on the UI queue keeps it until then.
void ChangePasswordDialog::OnDestroy() {
    // The subclassing is undone at the start of the destruction, while the edits still exist.
    m_old.edit.UnsubclassWindow();
    m_new.edit.UnsubclassWindow();
    mConfirmPasswordEdit.UnsubclassWindow();
    // Set before the event is fired, so a handler that asks for GetWindow already gets null.
    m_destroying = true;
    if (std::shared_ptr<ChangePasswordDialog> self = weak_from_this().lock()) {
        // The step has no work of its own: its capture holds the reference, which is released when
        // the queue discards the step after this message.
        PostToUiThread([self = std::move(self)] {});
    }
    if (mRuntime != nullptr) {
        mRuntime->FireLocalEvent(LocalEventNames::DestroyChangePasswordDialogEvent.Get(), 0, 0);
    }
}

void ChangePasswordDialog::OnClose() {
    HostLog({mRuntime, LogLevel::Warning, "ChangePasswordDialog::OnClose"}, L"ChangePasswordDialog::OnClose");
    // DestroyWindow sends WM_DESTROY before it returns, so OnDestroy has already run by then.
    DestroyWindow(m_hWnd);
}

// IsSaveAllowed compares the typed text with the accepted one, so editing an accepted password
// disables Save at once, without waiting for the focus to leave the field.
void ChangePasswordDialog::OnEditChanged() { EnableSave(IsSaveAllowed()); }

void ChangePasswordDialog::OnPasswordPolicyRulesRetrieved(
    std::shared_ptr<QarnUnified::PasswordPolicyRules> rules) {
    // A null result also replaces rules received earlier, after which HasPolicyRules answers
    // false.
    mPolicyRules = std::move(rules);
    if (!mPolicyRules) {
        HostLog({mRuntime, LogLevel::Warning, "ChangePasswordDialog::OnPasswordPolicyRulesRetrieved"},
                L"Policy Rules not available - Cannot Show Change Password Window");
        return;
    }
    HostLog({mRuntime, LogLevel::Trace, "ChangePasswordDialog::OnPasswordPolicyRulesRetrieved"},
            L"Policy Rules Retrieved - Showing Change Password Window");
    // Rules may arrive before the window exists; they are kept, and OnInitDialog then shows the
    // window itself.
    if (GetWindow() != nullptr) {
        ShowWindow(SW_SHOW);
    }
    setPasswordRules();
}

// A second click, or one on passwords the framework has not accepted, sends nothing.
void ChangePasswordDialog::OnSaveButtonClicked() {
    if (m_changeInFlight || !IsSaveAllowed()) {
        HostLog({mRuntime, LogLevel::Trace, "ChangePasswordDialog::OnSaveButtonClicked"},
                L"Save is not allowed now");
        return;
    }
    HostLog({mRuntime, LogLevel::Trace, "ChangePasswordDialog::OnSaveButtonClicked"},
            L"Updating User's Password");
    if (const std::shared_ptr<QarnUnified::SystemService> system = System()) {
        // The clear copies are local to this block, so they are gone before the progress text is
        // set.
        qarn::SecureBuffer oldPassword;
        qarn::SecureBuffer newPassword;
        m_old.edit.GetWindowSecureText().get(oldPassword);
        m_new.edit.GetWindowSecureText().get(newPassword);
        system->changePassword(oldPassword.c_str(), newPassword.c_str());
    }
    ShowInPlace(mErrorIcon, false);
    SetMessage(kChangingPassword);
    // Stays set until OnPasswordChangeResult clears it; meanwhile the test at the top refuses
    // further clicks.
    m_changeInFlight = true;
    EnableSave(false);
    mCancelButton.EnableWindow(FALSE);
    RemoveExpiryBanner();
}

// The dialog is made shorter by the banner's height.
void ChangePasswordDialog::RemoveExpiryBanner() {
    RECT dialog{};
    // The visibility test also keeps a second call from shrinking the dialog again, since the
    // first one hid the banner.
    if ((vexaGetStyle(mExpiryBanner) & WS_VISIBLE) == 0 || GetWindowRect(&dialog) == FALSE) {
        return;
    }
    VEXARECTF banner{};
    vexaGetWindowRect(mExpiryBanner, &banner);
    // The height is cut to whole pixels: a banner from 10.0 to 50.6 counts as 40, and a dialog 500
    // high becomes 460 with its top left corner unmoved.
    const int height = static_cast<int>(banner.bottom - banner.top);
    MoveWindow(m_hWnd, dialog.left, dialog.top, dialog.right - dialog.left,
               dialog.bottom - dialog.top - height, TRUE);
    ShowInPlace(mExpiryBanner, false);
}

void ChangePasswordDialog::OnPasswordChangeResult(bool success, const qarn::SecureString& newPassword) {
    m_changeInFlight = false;
    if (success) {
        SetMessage(kChangeSucceeded);
        SetEditPicture(m_new.edit, kNormalField);
        SetEditPicture(mConfirmPasswordEdit, kNormalField);
        // Takes the password from the result, not from the edit, so it does not depend on what the
        // fields hold by now.
        StoreNewPassword(newPassword);
        ResetFields(true);
        return;
    }
    SetEditPicture(m_new.edit, kErrorField);
    SetEditPicture(mConfirmPasswordEdit, kErrorField);
    SetMessage(kChangeFailed);
    ShowInPlace(mErrorIcon, true);
    // The old password's text is kept for another try, but its verdict is dropped, so it has to be
    // judged again.
    ResetFields(false);
}

// Without stored credentials nothing is stored; the change succeeded all the same.
void ChangePasswordDialog::StoreNewPassword(const qarn::SecureString& newPassword) const {
    const std::shared_ptr<QarnUnified::SystemService> system = System();
    const std::shared_ptr<QarnUnified::Account> account = system ? system->getAccount() : nullptr;
    if (!account) {
        return;
    }
    // The system pointer needs no test here: a non-null account can only have come from it.
    const std::shared_ptr<QarnUnified::StoredCredentials> stored =
        system->getStoredCredentials(account->getAuthenticatorId());
    if (stored) {
        // The user name and authenticator id are written back as they were stored; only the
        // password is replaced.
        system->storeCredentials(stored->userName, newPassword, stored->authenticatorId);
    }
}

void ChangePasswordDialog::ResetFields(bool clearOld) {
    // Both verdict texts are emptied first and then serve as the empty value written to the edits.
    m_old.validated = qarn::SecureString();
    m_new.validated = qarn::SecureString();
    if (clearOld) {
        m_old.edit.SetWindowSecureText(m_old.validated);
    }
    m_new.edit.SetWindowSecureText(m_new.validated);
    mConfirmPasswordEdit.SetWindowSecureText(m_new.validated);
    ShowInPlace(m_old.marker, false);
    ShowInPlace(m_new.marker, false);
    // Comes after the edits are rewritten, so a change notification handled during the rewriting
    // cannot leave Save enabled.
    EnableSave(false);
    // Undoes the disabling done when the change was sent, after success and failure alike.
    mCancelButton.EnableWindow(TRUE);
    m_new.valid = false;
}

void ChangePasswordDialog::SetMessage(UINT stringId) const {
    mMessageText.SetWindowText(
        VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), stringId));
}

void ChangePasswordDialog::SetEditPicture(const OQ::CVexaEditExt& edit, UINT picture) {
    // The picture is a resource id, so the plug-in's module is sent along as the place to find it.
    vexaSendMessage(edit.m_hVexaWnd, VEXAM_SETPICTURE, picture,
                    reinterpret_cast<LPARAM>(PluginModule::Instance()));
}

void ChangePasswordDialog::ShowInPlace(HVEXAWND window, bool shown) {
    // The zeros are no new position or size: with either flag value the element stays where it is,
    // and only its visibility changes.
    vexaSetWindowPos(window, nullptr, 0, 0, 0, 0, shown ? kShowInPlace : kHideInPlace);
}
