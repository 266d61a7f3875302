/*
 * Runs the proxy credentials dialog from creation to its result. Window messages arrive in
 * ProcessWindowMessage, which passes them to the handlers; edits only decide whether OK is
 * enabled, while OK and Cancel settle the kept user name and password, end the dialog and then
 * call the owner's callable. Ending does not destroy the window: that is left to Destroy, which
 * the destructor also calls.
 */
#include "dialogs/proxycredentialsdialog.h"

#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "dialogs/dialogicons.h"
#include "oq/vexaapp.h"
#include "oq/vexaeditext.h"
#include "plekcoreutils/stringutils.h"
#include "pluginutils/zizur.h"
#include "quelvoutils/secureerasestring.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr UINT kTemplate = 21883;
constexpr int kMessageLine = 22384;
constexpr int kUserName = 21897;
constexpr int kPassword = 21898;
// OK is enabled by its element number and reports its id attribute.
constexpr int kOkButton = 21889;
constexpr WORD kOkCommand = 21899;
constexpr WORD kCancelCommand = 21900;
constexpr INT_PTR kEnded = 1;
constexpr const wchar_t* kPlacementName = L"ProxyCredentials";

}  // namespace

ProxyCredentialsDialog::ProxyCredentialsDialog(IPluginRuntime* runtime, std::string message,
                                               ResultCallable onClosed)
    : m_runtime(runtime), m_message(std::move(message)), m_onClosed(std::move(onClosed)) {}

// The window was created with a pointer to this object, so it must not outlive it.
ProxyCredentialsDialog::~ProxyCredentialsDialog() { Destroy(); }

bool ProxyCredentialsDialog::Create() {
    if (m_hWnd != nullptr) {
        return true;
    }
    // Success is judged by the window handle, which is set during creation, not by a return value.
    OQ::CVexaApp::GetCurrentSession()->CreateVexaDialog(PluginModule::Instance(), kTemplate, nullptr, this);
    return m_hWnd != nullptr;
}

void ProxyCredentialsDialog::Destroy() {
    if (m_hWnd != nullptr && IsWindow() != FALSE) {
        DestroyWindow(m_hWnd);
    }
}

BOOL ProxyCredentialsDialog::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result,
                                                  DWORD msgMapId) {
    // Only the main message map, number 0, is served here.
    if (msgMapId != 0) {
        return FALSE;
    }
    result = 0;
    switch (message) {
        case WM_INITDIALOG:
            OnInitDialog();
            return TRUE;
        case WM_CLOSE:
            OnCancel();
            return TRUE;
        case WM_COMMAND:
            break;
        default:
            return FALSE;
    }
    // The low word holds the control id and the high word the notification code, which matters
    // only for the two edits.
    const WORD id = LOWORD(wParam);
    if (id == kOkCommand || id == IDOK) {
        OnOk();
        return TRUE;
    }
    if (id == kCancelCommand || id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    if ((id == kUserName || id == kPassword) && HIWORD(wParam) == EN_CHANGE) {
        OnEditChanged();
        return TRUE;
    }
    return FALSE;
}

void ProxyCredentialsDialog::OnInitDialog() {
    HostLog({m_runtime, LogLevel::Detail, "ProxyCredentialsDialog::OnInitDialog"}, L"");
    // Centring comes first, so that a saved placement, applied further down, overrides it.
    CenterWindow();
    SetDialogIcons(m_runtime, m_hWnd);
    // Both fields start empty, so OK waits for the first edit that fills them.
    EnableOk(false);
    if (m_hVexaWnd == nullptr) {
        HostLog({m_runtime, LogLevel::Error, "ProxyCredentialsDialog::OnInitDialog"}, L"m_vexaMgr is NULL");
        return;
    }
    PlaceAsSaved();
    const std::wstring message = PlekCoreUtils::toWideString(m_message);
    vexaSendMessage(vexaGetDlgItem(m_hVexaWnd, kMessageLine), WM_SETTEXT, 0,
                    reinterpret_cast<LPARAM>(message.c_str()));
}

// The dialog saves no placement of its own; one saved for it is taken as it is.
void ProxyCredentialsDialog::PlaceAsSaved() const {
    const std::shared_ptr<pluginutils::IZizurWindowInfo> saved =
        pluginutils::Zizur::GetInterface()->getWindowInfo(kPlacementName, L"", 0);
    if (!saved) {
        return;
    }
    const RECT rect = saved->getWindowRect();
    // The call takes a width and height, not a right and bottom edge: left 100 and right 500 give
    // width 400. SWP_NOZORDER makes the null window argument ignored.
    SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Enter arrives as IDOK even while OK is disabled: an empty field keeps the dialog open.
void ProxyCredentialsDialog::OnOk() {
    // Reads straight into the kept members; after a refused attempt the next OK reads the fields
    // again.
    ReadCredentials(m_userName, m_password);
    if (m_userName.empty() || m_password.isEmpty()) {
        return;
    }
    // The callable runs last because the owner may read the fields and destroy the window from it;
    // nothing of this object is touched afterwards.
    EndDialog(kEnded);
    if (m_onClosed) {
        m_onClosed(false);
    }
}

void ProxyCredentialsDialog::OnCancel() {
    // Emptied before the callable runs, so an owner that reads the fields there finds nothing; the
    // user name's characters are erased, not just dropped.
    quelvoutils::secureEraseString(m_userName);
    m_password = qarn::SecureString();
    EndDialog(kEnded);
    if (m_onClosed) {
        m_onClosed(true);
    }
}

void ProxyCredentialsDialog::OnEditChanged() const {
    // Local copies keep the members unchanged while the user types; the plain user name is wiped
    // after the test.
    std::wstring userName;
    qarn::SecureString password;
    ReadCredentials(userName, password);
    EnableOk(!userName.empty() && !password.isEmpty());
    quelvoutils::secureEraseString(userName);
}

void ProxyCredentialsDialog::ReadCredentials(std::wstring& userName, qarn::SecureString& password) const {
    if (const HVEXAWND field = vexaGetDlgItem(m_hVexaWnd, kUserName)) {
        userName = vexaGetWindowText(field);
    }
    // The password edit is wrapped only for this read, to get its text as a secure string, and
    // released before the wrapper goes out of scope.
    OQ::CVexaEditExt edit;
    if (edit.SubclassWindow(vexaGetDlgItem(m_hVexaWnd, kPassword)) != FALSE) {
        password = edit.GetWindowSecureText();
        edit.UnsubclassWindow();
    }
}

void ProxyCredentialsDialog::EnableOk(bool enable) const {
    vexaEnableWindow(vexaGetDlgItem(m_hVexaWnd, kOkButton), enable ? TRUE : FALSE);
}
