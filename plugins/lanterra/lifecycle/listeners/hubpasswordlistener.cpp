/*
 * Carries password-change events from the framework's callbacks to the change-password dialog in
 * two stages. The On methods pack their arguments into a step and post it through DispatchToUi;
 * the step then runs on the UI thread, mostly in a Handle method that locks the weak dialog
 * reference for as long as it uses it. Only a reset request can open the dialog; the other events
 * are dropped when none is open.
 */
#include "lifecycle/listeners/hubpasswordlistener.h"

#include "common/pluginmodule.h"
#include "common/uithreaddispatch.h"
#include "oq/vexalocalizationhelper.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/secureerasestring.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr UINT kExpiryNoticeText = 224;
// No move, no size, no z-order, show.
constexpr UINT kShowInPlace = 0x47;

}  // namespace

// The factory is kept as a plain pointer and is not owned here.
HubPasswordListener::HubPasswordListener(QarnUnified::ServiceFactory* serviceFactory,
                                         std::function<void()> openDialog)
    : m_serviceFactory(serviceFactory), m_openDialog(std::move(openDialog)) {}

// weak_from_this is empty unless a shared_ptr owns the listener, so it must be created in shared
// ownership for its steps to reach it.
void HubPasswordListener::DispatchToUi(std::function<void(HubPasswordListener&)> step) {
    DispatchToUiThread(weak_from_this(), std::move(step));
}

void HubPasswordListener::OnPasswordResetRequired(std::shared_ptr<QarnUnified::PasswordPolicyRules> rules,
                                                  int reason, std::string days) {
    // The step owns the rules and the days text, because it can run after this callback has
    // returned.
    OnUiThread([rules = std::move(rules), reason, days = std::move(days)](HubPasswordListener& listener) {
        listener.HandleResetRequired(rules, reason, days);
    });
}

void HubPasswordListener::OnPasswordPolicyRulesRetrieved(
    std::shared_ptr<QarnUnified::PasswordPolicyRules> rules) {
    OnUiThread(
        [rules = std::move(rules)](HubPasswordListener& listener) { listener.HandleRulesRetrieved(rules); });
}

// Each password is encrypted at once and its narrow copy wiped, before the step that
// hands it on is even posted.
void HubPasswordListener::OnOldPasswordValidated(bool valid, std::string password) {
    // The secure copy has to be made before the wipe, and the step captures that copy, not the
    // narrow text.
    const qarn::SecureString judged(password);
    quelvoutils::secureEraseString(password);
    OnUiThread(
        [valid, judged](HubPasswordListener& listener) { listener.HandleValidated(true, valid, judged); });
}

void HubPasswordListener::OnNewPasswordValidated(bool valid, std::string password) {
    const qarn::SecureString judged(password);
    quelvoutils::secureEraseString(password);
    OnUiThread(
        [valid, judged](HubPasswordListener& listener) { listener.HandleValidated(false, valid, judged); });
}

void HubPasswordListener::OnPasswordChangeResult(bool success, std::string newPassword) {
    const qarn::SecureString secure(newPassword);
    quelvoutils::secureEraseString(newPassword);
    // The result needs no further handling here, so the step passes it straight to the dialog.
    OnUiThread([success, secure](HubPasswordListener& listener) {
        if (const std::shared_ptr<IChangePasswordDialog> dialog = listener.m_dialog.lock()) {
            dialog->OnPasswordChangeResult(success, secure);
        }
    });
}

// The hub window hands the dialog it opened to SetDialog before it returns.
void HubPasswordListener::HandleResetRequired(const std::shared_ptr<QarnUnified::PasswordPolicyRules>& rules,
                                              int reason, const std::string& days) {
    // An open dialog is left as it is. The callable is tested because calling an empty
    // std::function throws.
    if (m_dialog.expired() && m_openDialog) {
        m_openDialog();
    }
    // For any other reason the work ends with the dialog open, and the rules that came with the
    // callback are not passed on here.
    if (reason != QarnUnified::PasswordResetCallback::PasswordExpiresSoon) {
        return;
    }
    // The reference is locked only now, so that it finds a dialog that m_openDialog has just
    // created.
    if (const std::shared_ptr<IChangePasswordDialog> dialog = m_dialog.lock()) {
        ShowExpiryNotice(*dialog, days);
    }
    HandleRulesRetrieved(rules);
}

void HubPasswordListener::HandleRulesRetrieved(
    const std::shared_ptr<QarnUnified::PasswordPolicyRules>& rules) {
    if (const std::shared_ptr<IChangePasswordDialog> dialog = m_dialog.lock()) {
        dialog->OnPasswordPolicyRulesRetrieved(rules);
    }
}

// One path serves both fields, and `old` picks the setters. The verdict and its marker are set
// before ValidateFields, so that the check of the fields runs with the new verdict in place.
void HubPasswordListener::HandleValidated(bool old, bool valid, const qarn::SecureString& password) {
    const std::shared_ptr<IChangePasswordDialog> dialog = m_dialog.lock();
    if (!dialog) {
        return;
    }
    if (old) {
        dialog->SetOldPasswordVerdict(valid, password);
        dialog->SetOldPasswordMarker(valid);
    } else {
        dialog->SetNewPasswordVerdict(valid, password);
        dialog->SetNewPasswordMarker(valid);
    }
    dialog->ValidateFields();
}

// The dialog grows by the notice panel's height the first time the panel is shown.
void HubPasswordListener::ShowExpiryNotice(IChangePasswordDialog& dialog, const std::string& days) {
    const HVEXAWND window = dialog.GetDialogWindow();
    if (window == nullptr) {
        return;
    }
    // The text is set before the visibility test below, so a later notice with another number of
    // days still updates a panel that is already shown.
    const std::wstring notice = VEXALocalizationHelper::GetLocalizedCString(
        PluginModule::Instance(), kExpiryNoticeText, {PlekCoreUtils::toWideString(days)});
    vexaSendMessage(vexaGetDlgItem(window, IChangePasswordDialog::kNoticeText), WM_SETTEXT, 0,
                    reinterpret_cast<LPARAM>(notice.c_str()));
    const HVEXAWND panel = vexaGetDlgItem(window, IChangePasswordDialog::kNoticePanel);
    // Without the visibility test each further notice would make the dialog taller again.
    if (panel == nullptr || (vexaGetStyle(panel) & WS_VISIBLE) != 0) {
        return;
    }
    const HWND native = vexaGetHWND(window);
    RECT dialogRect{};
    VEXARECTF panelRect{};
    GetWindowRect(native, &dialogRect);
    vexaGetWindowRect(panel, &panelRect);
    // A panel from 100 to 140 gives 40, so a dialog 600 high becomes 640 high; its top left corner
    // and width stay the same.
    const int panelHeight = static_cast<int>(panelRect.bottom - panelRect.top);
    MoveWindow(native, dialogRect.left, dialogRect.top, dialogRect.right - dialogRect.left,
               dialogRect.bottom - dialogRect.top + panelHeight, TRUE);
    // The panel is shown last, when the dialog already has room for it. The zero position and size
    // are ignored under these flags.
    vexaSetWindowPos(panel, nullptr, 0, 0, 0, 0, kShowInPlace);
}
