// HubMenus: the settings pop-up (which menu it shows, the first item highlighted for
// keyboard users, the chosen command id), the notices of the model's menu hosts, and
// the dispatch of a chosen id.

#include <string>

#include "common/hostlog.h"
#include "common/servicelookup.h"
#include "hubwindow/menus/hubmenumessages.h"
#include "hubwindow/menus/hubmenus.h"
#include "hubwindow/menus/settingsmenuchoice.h"
#include "pluginutils/processutils.h"
#include "quelvoutils/automationclient.h"
#include "quelvoutils/automationlistener.h"
#include "quelvoutils/automationutils.h"
#include "quelvoutils/systemutils.h"
#include "win32/error.h"
#include "win32/input.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

// Shows the sign-in or hub menu as the settings pop-up and carries out the chosen command.
// ShowSettingsMenu announces the opening, which creates the selection context, blocks until the
// pop-up closes and passes the id to runMenuCommand; that runs the window's own commands, feeds
// the rest to the model and announces the closing. While the pop-up is open, m_openPopup lets
// OnSettingMenuInit recognise it. The notices at the end pass the model's menu events on to the
// host.
constexpr UINT kTrackFlags = TPM_RETURNCMD | TPM_RIGHTALIGN | TPM_RIGHTBUTTON;
constexpr UINT kExitCommand = 40522;
constexpr UINT kSignOutCommand = 40007;
constexpr UINT kSettingsCommand = 40611;
constexpr const wchar_t* kOrigin = L"HubWindow";

}  // namespace

// Without the system service the user counts as signed out, so the sign-in menu is shown.
bool HubMenus::IsSignedIn() const {
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    return system && system->getAccount()->getSignInState() == QarnUnified::SIGNED_IN;
}

// The sign-in state is read once and decides the menu, its id, its name and its separator flag. It
// is also passed on to runMenuCommand, so the closing notice names the menu that was opened even
// if the state changed meanwhile.
void HubMenus::ShowSettingsMenu(POINT screenPoint) {
    if (!m_model) {
        return;
    }
    const bool signedIn = IsSignedIn();
    const HMENU menu = signedIn ? m_model->HubPopup() : m_model->SignInPopup();
    const DWORD menuId = signedIn ? m_model->HubMenuId() : m_model->SignInMenuId();
    const wchar_t* name = signedIn ? HubMenuModel::kHubMenuName : HubMenuModel::kSignInMenuName;
    bool& separator = signedIn ? m_hubSeparator : m_signInSeparator;
    // The flag is kept per menu, because the same menu handle is shown again and would otherwise
    // gain a separator at each opening.
    if (!separator) {
        InsertMenuW(menu, SeparatorPosition(GetMenuItemCount(menu), signedIn), MF_BYPOSITION | MF_SEPARATOR,
                    0, nullptr);
        separator = true;
    }
    OnMenuHostCommand(menuId, name, nullptr);
    m_settingsHost = std::make_shared<SettingsPopupMenuHost>(menuId, name);
    // Set before the blocking call, since OnSettingMenuInit runs while the pop-up is up and
    // compares against it.
    m_openPopup = menu;
    UINT chosen = 0;
    if (quelvoutils::SystemUtils::isPerMonitorDPI()) {
        chosen = m_settingsHost->Show(menu, m_hWnd, screenPoint.x, screenPoint.y);
        m_settingsHost.reset();
    } else {
        // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed,
        // instead of sending a command message to the window.
        chosen = static_cast<UINT>(
            TrackPopupMenu(menu, kTrackFlags, screenPoint.x, screenPoint.y, 0, m_hWnd, nullptr));
    }
    m_openPopup = nullptr;
    // In automation mode a pop-up closed without a choice takes its command from the test
    // instance. Otherwise 0 goes on to runMenuCommand, which still sends the closing notice.
    if (chosen == 0 && m_runtime != nullptr && m_runtime->IsAutomationMode()) {
        chosen = quelvoutils::AutomationUtils::GetTestInstance()->GetGlobalMenuId();
    }
    runMenuCommand(chosen, signedIn);
}

// The window's own commands: exit, and sign-out and options through the window's private
// messages, which run them before the message returns.
void HubMenus::runMenuCommand(UINT commandId, bool signedIn) {
    LogMenuCommand(commandId);
    const std::shared_ptr<IHubMenusOwner> window = m_window.lock();
    if (commandId == kExitCommand && window) {
        window->ExitApplication();
    } else if (commandId == kSignOutCommand) {
        ::SendMessageW(m_hWnd, WM_HUB_SIGN_OUT, 0, 0);
    } else if (commandId == kSettingsCommand) {
        ::SendMessageW(m_hWnd, WM_HUB_OPEN_OPTIONS, 0, 0);
    } else if (IsMenuHostCommand(commandId) && m_model) {
        m_model->FeedMenuCommand(commandId);
    }
    // Comes after the command, so the host hears of the closing once the choice has been handled.
    // The model is tested again because the messages sent above run their handlers before
    // returning.
    if (m_model) {
        OnMenuHostNotify(signedIn ? m_model->HubMenuId() : m_model->SignInMenuId(), 0);
    }
}

void HubMenus::LogMenuCommand(UINT commandId) {
    // This also gates automation: with Info logging off, the action is not queued for the
    // automation client either.
    if (!IsHostLogEnabled({m_runtime, LogLevel::Info, "CHubWindow::runMenuCommand"})) {
        return;
    }
    const std::wstring action = MenuActionText(commandId);
    if (m_runtime->IsAutomationMode()) {
        quelvoutils::AutomationUtils::GetClientInstance()->Enqueue(action);
    }
    const std::wstring line = kAutomationLinePrefix + action;
    m_runtime->LogAutomation(LogLevel::Info, __FILE__, nullptr, __LINE__, "CHubWindow::runMenuCommand",
                             line.c_str());
}

// Only while the pop-up is still open: a key sent later would reach whatever window has
// the focus then.
void HubMenus::OnSettingMenuInit(HMENU menu) {
    // The null test matters: m_openPopup is null while no pop-up is open, so a null menu would
    // otherwise count as a match.
    if (menu == nullptr || menu != m_openPopup) {
        return;
    }
    MENUITEMINFOW item;
    item.fMask = MIIM_STATE;
    const BOOL read = GetMenuItemInfoW(menu, 0, TRUE, &item);
    if (read == FALSE || (item.fState & MFS_HILITE) != 0) {
        HostLog({m_runtime, LogLevel::Info, "CHubWindow::OnSettingMenuInit"}, L"highlighted? code: ",
                read != FALSE ? 1 : 0);
        return;
    }
    // With a screen reader running, no key is sent.
    if (!pluginutils::ProcessUtils::checkIfScreenReaderIsRunning()) {
        HighlightFirstItem();
    }
}

// Simulates a press and release of the Down key, which moves the highlight of an open menu without
// one to its first item.
void HubMenus::HighlightFirstItem() {
    INPUT inputs[2];
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = VK_DOWN;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_DOWN, 0));
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    // SendInput returns how many events it inserted, so 2 means that both press and release went
    // in.
    if (SendInput(2, inputs, sizeof(INPUT)) >= 2) {
        return;
    }
    HostLog({m_runtime, LogLevel::Error, "CHubWindow::OnSettingMenuInit"},
            SendInputFailureText(GetLastError()));
}

// --- IMenuCommandHandler ----------------------------------------------------------------

void HubMenus::OnMenuHostCommandContext(UINT itemId, DWORD value) {
    // Needs the selection context that OnMenuHostCommand creates at opening. The window handle is
    // added as decimal text, so 0x1F4 is passed as "500".
    if (!m_shellMenuEvents) {
        return;
    }
    m_selectionContext->SetProperty(L"HwndOrigin",
                                    std::to_wstring(reinterpret_cast<std::uintptr_t>(m_hWnd)).c_str());
    const com::Bstr origin(kOrigin);
    m_shellMenuEvents->onMenuCommand(itemId, value, m_selectionContext, origin.Get());
}

// Starts a fresh selection context at each opening, so properties from an earlier pop-up do not
// carry over; the context passed in is ignored. The hub hears of the selected tab first, unless
// the sign-in view is shown, and then the shell menu events receive the same context.
void HubMenus::OnMenuHostCommand(DWORD menuId, const wchar_t* menuName,
                                 std::shared_ptr<QuelvoSelectionContextStruct>) {
    m_selectionContext = std::make_shared<QuelvoSelectionContextStruct>();
    const std::shared_ptr<IHubMenusOwner> window = m_window.lock();
    if (m_hubHost && window && !window->IsSignInViewShown()) {
        m_hubHost->TabSelected(0, m_hubId, m_selectionContext);
    }
    if (m_shellMenuEvents) {
        const com::Bstr name(menuName);
        m_shellMenuEvents->onMenuOpening(menuId, name.Get(), m_selectionContext);
    }
}

void HubMenus::OnMenuHostNotify(DWORD menuId, DWORD) {
    if (m_shellMenuEvents) {
        m_shellMenuEvents->onMenuClosed(menuId);
    }
}

void HubMenus::OnLogMessage(const wchar_t* text) {
    if (text != nullptr) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnLogMessage"}, text);
    }
}
