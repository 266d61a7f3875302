// HubMenus: the handlers of the menu commands: the problem report with the log flush,
// the help page, the password-change dialog, the about box, the blur-background
// suggestion and the teardown of the two dialogs.

#include <filesystem>

#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/ibambi.h"
#include "common/messageboxrequest.h"
#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "common/uithreaddispatch.h"
#include "host/optionsdialoghost.h"
#include "hubwindow/menus/hubmenus.h"
#include "hubwindow/menus/problemreportsource.h"
#include "oq/skincolorutils.h"
#include "pluginutils/zizur.h"
#include "quelvoutils/logger.h"
#include "quelvoutils/stringutils.h"
#include "win32/activation.h"
#include "win32/error.h"
#include "win32/event.h"
#include "win32/module.h"
#include "win32/shellexecute.h"
#include "win32/window.h"

namespace {

constexpr const wchar_t* kHelpPage = L"https://help.korvath.com/ld-n1uv5wq-KorvathQuelvo/Quelvo";
// The sibling plug-in of the client that talks to the headset process.
constexpr const wchar_t* kHeadsetModule = L"SoloHeadsetPlugin.dll";
// A narrow string, because GetProcAddress takes export names only in that form.
constexpr const char* kHeadsetFlushExport = "FlushSHPLog";
// The name has no Global or Local prefix, so it is looked up in the namespace of the client's own
// session.
constexpr const wchar_t* kProblemReportEvent = L"QuelvoPrtTriggerEvent";
constexpr const wchar_t* kChangePasswordName = L"ChangePasswordDialog";
// The dialog is shown and placed without changing its z-order or taking the activation, which is
// why SetWindowPos can be given a null insert-after window.
constexpr UINT kPlaceDialog = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;
constexpr MESSAGE_RET_CODES kOpenSettingsAnswer = 109;
constexpr UINT kBlurTitleString = 261;
constexpr UINT kBlurHeadingString = 262;

// The module's folder, compared without case as the file system does.
std::wstring FolderOf(HMODULE module) {
    wchar_t path[1024] = {};
    const DWORD length = GetModuleFileNameW(module, path, 1024);
    // Zero means that the call failed; the caller then gets an empty folder.
    if (length == 0) {
        return {};
    }
    // The string is built from the returned length and not from a terminator. C:\App\Client.dll
    // gives C:\App, without a trailing separator.
    return std::filesystem::path(std::wstring(path, length)).parent_path().wstring();
}

// The problem report tool's answer arrives on the logger service's thread; the window's
// side runs on the UI thread.
class FlushResultForwarder final : public QarnUnified::FlushResultCallback {
public:
    explicit FlushResultForwarder(std::weak_ptr<HubMenus> menus) : m_menus(std::move(menus)) {}
    void OnFlushCompleted(bool succeeded) override {
        // The flag is captured by value, since the lambda may run after this call has returned.
        // With the menus gone by then, the weak pointer leaves nothing to call.
        DispatchToUiThread(m_menus, [succeeded](HubMenus& menus) { menus.OnFlushCompleted(succeeded); });
    }

private:
    std::weak_ptr<HubMenus> m_menus;
};

}  // namespace

// --- The problem report ---------------------------------------------------------------

void HubMenus::OnCreateProblemReport(UINT trigger) {
    if (m_runtime == nullptr) {
        return;
    }
    // The previous source goes in as well as the trigger and the two command ids. The result has
    // to be stored before the flush starts, because OnFlushCompleted reads it to choose how the
    // report goes on.
    m_problemReportSource = static_cast<ProblemReportSource>(ProblemReportSourceOf(
        trigger, m_commands[LgnViewPRTCommand].id, m_commands[HubViewPRTCommand].id, m_problemReportSource));
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnCreateProblemReport"}, L"m_ePrtTriSrc=",
            static_cast<int>(m_problemReportSource));
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    if (system && !system->getSignInReportFlag()) {
        m_runtime->NotifySignedIn(com::Bstr(L"True").Get());
    }
    // Both broadcasts go out before the logger is looked up, so their receivers get them even when
    // the report then stops for want of a logger.
    m_runtime->BroadcastMessage(com::Bstr(L"FlushPRT").Get());
    m_runtime->BroadcastMessage(com::Bstr(L"CreatingPRT").Get());
    const std::shared_ptr<QarnUnified::LoggerService> logger = GetLoggerService(m_serviceFactory);
    // The rest of the report hangs on the flush answer. Without a logger no answer comes, so
    // leaving here means that this request starts no report.
    if (!logger) {
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::OnCreateProblemReport"},
                L"Failed to start problem report tool, LoggerService is NULL");
        return;
    }
    // The answer comes back through the forwarder to OnFlushCompleted. weak_from_this is empty
    // unless a shared_ptr owns this object, and the answer would then be lost, so HubMenus must be
    // created as a shared object.
    logger->flushLogs(std::make_shared<FlushResultForwarder>(weak_from_this()));
    quelvoutils::Logger::UILogFlush();
    FlushSHPLog();
}

// Only a headset module from the client's own folder is asked: a module of that name
// loaded from anywhere else is left alone.
void HubMenus::FlushSHPLog() {
    // GetModuleHandleW neither loads the module nor adds a reference to it. A client without the
    // headset module ends here, and the handle is used only within this call.
    const HMODULE headset = GetModuleHandleW(kHeadsetModule);
    if (headset == nullptr) {
        return;
    }
    const std::wstring folder = FolderOf(headset);
    if (quelvoutils::caseInsensitiveStringCompare(folder, FolderOf(PluginModule::Instance())) != 0) {
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::FlushSHPLog"}, L"Not flushing the headset logs: ",
                kHeadsetModule, L" was loaded from ", folder, L", not from the client's folder.");
        return;
    }
    const FARPROC flush = GetProcAddress(headset, kHeadsetFlushExport);
    // A headset module without this export is passed over without a log line.
    if (flush == nullptr) {
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::FlushSHPLog"}, L"flush logs of solo headset process");
    flush();
}

void HubMenus::OnFlushCompleted(bool succeeded) {
    if (m_runtime == nullptr) {
        return;
    }
    // The result is recorded before either path below goes on. A failed flush does not stop the
    // report; it is only passed on as text.
    m_runtime->SetLastLogFlushResult(
        com::Bstr(std::wstring_view(quelvoutils::toWideString(succeeded))).Get());
    // Source 3 (ReportProblemMessage) means that the tool is running already and only needs its
    // signal. Any other source starts the report through the runtime: for source 1, the menu
    // command, StartProblemReport gets the current theme and 1.
    if (m_problemReportSource == ReportProblemMessage) {
        SignalProblemReportTool();
        return;
    }
    m_runtime->StartProblemReport(static_cast<int>(SkinColorUtils::GetCurrentTheme()),
                                  static_cast<int>(m_problemReportSource));
}

// The tool made the event and waits on it; the client only opens it, never makes it.
void HubMenus::SignalProblemReportTool() {
    // EVENT_MODIFY_STATE is all the access that SetEvent needs, and FALSE keeps the handle from
    // being inherited by child processes.
    const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, kProblemReportEvent);
    if (event == nullptr) {
        HostLog({m_runtime, LogLevel::Warning, "CHubWindow::OnFlushCompleted"},
                L"Fails to access process sync signal,PRT tool might has exited suddenly.");
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnFlushCompleted"},
            L"PRT tool is launched from quelvo external, trigger PRT flush.");
    SetEvent(event);
    // This closes only the client's handle; the event lives on while another process holds one to
    // it.
    CloseHandle(event);
}

// --- Help, about box, password change ---------------------------------------------------

void HubMenus::OnOpenKorvathQuelvoHelp() {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnOpenKorvathQuelvoHelp"}, L"Open Korvath Quelvo Help");
    ShellExecuteW(nullptr, L"open", kHelpPage, nullptr, nullptr, SW_SHOW);
}

// A dialog that made no window is not kept, so that the next command tries again.
void HubMenus::ShowAboutDialog() {
    // While a box is held, a second command does nothing. The pointer is cleared by
    // OnAsyncDialogClosed, by DestroyAboutDialog or by a failed Show, and the next command can
    // then make a new box.
    if (m_aboutDialog) {
        return;
    }
    const unsigned number = ++m_aboutDialogNumber;
    if (const std::shared_ptr<IHubMenusOwner> window = m_window.lock()) {
        // The callback holds the menus weakly: the menus own the dialog, so a strong pointer
        // stored inside it would keep both alive for good. The number is captured by value and so
        // names this box, not the latest one.
        m_aboutDialog = window->CreateAboutDialog(
            m_runtime, m_hostPlugin, m_serviceFactory, [menus = weak_from_this(), number] {
                DispatchToUiThread(menus, [number](HubMenus& alive) { alive.OnAsyncDialogClosed(number); });
            });
    }
    if (!m_aboutDialog) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::ShowAboutDialog"},
                L"The about box is not available; skipped.");
        return;
    }
    if (!m_aboutDialog->Show(m_hWnd)) {
        m_aboutDialog.reset();
    }
}

void HubMenus::ApplyAboutDialogTheme() {
    if (m_aboutDialog) {
        m_aboutDialog->ApplyTheme();
    }
}

void HubMenus::OnAsyncDialogClosed(unsigned dialogNumber) {
    // If box 1 is let go and box 2 is opened before the notice of box 1 arrives, the notice
    // carries 1 while the counter stands at 2, and box 2 stays.
    if (dialogNumber == m_aboutDialogNumber) {
        m_aboutDialog.reset();
    }
}

// The box's own close: the hub window is enabled again before the box goes.
void HubMenus::DestroyAboutDialog() {
    if (!m_aboutDialog) {
        return;
    }
    // The move empties the member before Close runs, so a call that comes back in during the close
    // finds no box to close again. The local pointer keeps the dialog alive until Close has
    // returned.
    const std::shared_ptr<IAboutDialog> closing = std::move(m_aboutDialog);
    closing->Close();
}

void HubMenus::OnChangePassword() {
    // Three cases follow: without a dialog one is made and placed, a dialog that has its policy
    // rules is brought back to the front, and one still waiting for them only gets a log line.
    if (!m_changePasswordDialog) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnChangePassword"},
                L"Creating Change Password Window");
        if (const std::shared_ptr<IHubMenusOwner> window = m_window.lock()) {
            m_changePasswordDialog =
                window->CreateChangePasswordDialog(m_runtime, m_hostPlugin, m_serviceFactory, m_hWnd);
        }
        if (!m_changePasswordDialog) {
            HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnChangePassword"},
                    L"The password-change dialog is not available; skipped.");
            return;
        }
        const HWND window = m_changePasswordDialog->CreateDialogWindow();
        const std::shared_ptr<pluginutils::IZizurWindowInfo> placement =
            pluginutils::Zizur::GetInterface()->getWindowInfo(kChangePasswordName, L"", 0);
        // Placement is optional: without a window or a stored position SetWindowPos is skipped,
        // and the dialog object is kept all the same.
        if (window != nullptr && placement) {
            const RECT rect = placement->getWindowRect();
            // SetWindowPos wants a size and not the far corner: left 100 and right 500 give a
            // width of 400.
            SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                         kPlaceDialog);
        }
        return;
    }
    if (m_changePasswordDialog->HasPolicyRules()) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnChangePassword"},
                L"Restoring Change Password Window");
        // SW_RESTORE brings a minimized window back to its former size and position;
        // BringWindowToTop then raises it over the others.
        ShowWindow(m_changePasswordDialog->GetWindow(), SW_RESTORE);
        BringWindowToTop(m_changePasswordDialog->GetWindow());
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnChangePassword"},
            L"Policy Rules not available - waiting for callback");
}

bool HubMenus::FocusChangePasswordDialog() {
    const HWND window = m_changePasswordDialog ? m_changePasswordDialog->GetWindow() : nullptr;
    // The dialog object can outlast its window, so the handle is checked as well as the pointer.
    // False tells the caller that the focus was not moved.
    if (window == nullptr || IsWindow(window) == FALSE) {
        return false;
    }
    SetFocus(window);
    return true;
}

// Two steps: the window goes first; its end comes back as a local event, which finds no
// window and lets the dialog go.
void HubMenus::DestroyChangePasswordDialog() {
    if (!m_changePasswordDialog) {
        return;
    }
    const HWND window = m_changePasswordDialog->GetWindow();
    if (window != nullptr && IsWindow(window) != FALSE) {
        // DestroyWindow sends the window its last messages before it returns, and the dialog
        // object must still exist to take them. Hence the member is not released here, nor touched
        // after the call.
        DestroyWindow(window);
        return;
    }
    m_changePasswordDialog.reset();
}

// --- The blur-background suggestion -----------------------------------------------------

// Through the message-box broker: the answer comes back later, on the UI thread, so that
// nothing waits on a box.
void HubMenus::OnVbgError() {
    const std::shared_ptr<IHubMenusOwner> window = m_window.lock();
    // A window that is gone and a window without a broker end the same way, with a log line and no
    // box.
    const std::shared_ptr<IBambi> broker = window ? window->MessageBoxBroker() : nullptr;
    if (!broker) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnVbgError"},
                L"The message-box broker is not available; skipped.");
        return;
    }
    MessageBoxRequest request;
    request.ownerWindow = ContentPanelWindow();
    request.descriptor.title = com::Bstr(std::wstring_view(LocalizedText(kBlurTitleString)));
    request.descriptor.heading = com::Bstr(std::wstring_view(LocalizedText(kBlurHeadingString)));
    request.descriptor.message = com::Bstr(L"");
    request.descriptor.extraText = com::Bstr(L"");
    request.descriptor.kind = 1;
    request.descriptor.buttons = 15;
    request.descriptor.option = 1;
    // The request can outlive the menus, so the callback holds them weakly. Any answer but the one
    // that opens the settings ends without touching them.
    request.callback = [menus = weak_from_this()](MESSAGE_RET_CODES answer) {
        if (answer != kOpenSettingsAnswer) {
            return;
        }
        DispatchToUiThread(menus, [](HubMenus& alive) { alive.OpenVideoOptions(); });
    };
    broker->ShowMessageBox(0, request);
}

void HubMenus::OpenVideoOptions() {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnVbgError"}, L"Open video tab on settings");
    if (m_runtime == nullptr) {
        return;
    }
    com::ComPtr<IOptionsDialogHost> options;
    // The returned code is not needed: if the runtime does not offer the interface, the pointer
    // stays null and no dialog is opened.
    m_runtime->QueryInterface(IOptionsDialogHost::iid, options.ReleaseAndGetVoidAddressOf());
    if (options) {
        options->OpenOptionsDialog(com::Bstr(L"VideoTab").Get());
    }
}
