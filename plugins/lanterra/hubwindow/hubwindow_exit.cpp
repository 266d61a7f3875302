// CHubWindow: the one way out of the client, bringing the window to the front,
// restoring and flashing it, and the hub window's items of the jump list.

#include "common/globalconstants.h"
#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "hubwindow/hubwindow.h"
#include "hubwindow/tray/foregroundwindow.h"
#include "pluginutils/processutils.h"
#include "win32/activation.h"

using pluginutils::IZizurWindowInfo;
using pluginutils::TaskBarMenu;

// Saves what must survive, removes the notification icon and the jump list, marks the
// exit in the configuration and asks the host to shut the client down. The window
// itself goes when the host then unloads the plug-in.
void CHubWindow::ExitApplication() {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::ExitApplication"}, L"Exit Application is invoked");
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory);
    if (config) {
        config->setConfigValue(ConfigKeys::ApplicationExit, SettingValues::True);
    }
    RemoveTrayIcon();
    removeAllTaskBarMenuItems(m_taskBarMenu.lock());
    saveWindowInfo(false);
    DestroyHubStatusbars();
    pluginutils::ProcessUtils::closeAllJawsErrorMessageBoxes();
    if (m_runtime == nullptr) {
        return;
    }
    bool robust = false;
    if (config) {
        robust = config->getConfigValue(ConfigKeys::RobustShutdown)->equals(SettingValues::True);
        SaveWindowState(IsIconic() != FALSE                ? IZizurWindowInfo::MINIMIZED
                        : IsWindowVisible(m_hWnd) != FALSE ? IZizurWindowInfo::RESTORED
                                                           : IZizurWindowInfo::CLOSED);
    }
    NotifyLoggerOfExit();
    NotifyShellMenuUnloaded();
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::ExitApplication"}, L"requestShutdown");
    m_runtime->ShutdownClient(robust);
    NotifyLoggerOfExit();
}

void CHubWindow::NotifyLoggerOfExit() {
    if (m_loggerService) {
        m_loggerService->onApplicationExit();
    }
}

void CHubWindow::NotifyShellMenuUnloaded() {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::ExitApplication"}, L"onShellMenuUnloaded");
    if (!m_shellMenuEvents || !m_menus) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::ExitApplication"},
                L"The hub menu is not available; the host is not told that it is unloaded.");
        return;
    }
    m_shellMenuEvents->onMenuUnloaded(m_menus->GetHubMenuId());
}

// The window comes forward even when another process owns the foreground.
void CHubWindow::bringWindowToForeground() {
    HostLog({m_runtime, LogLevel::Detail, "CHubWindow::bringWindowToForeground"},
            L"CHubWindow::bringWindowToForeground Enter");
    BringWindowForward(m_hWnd, SameThreadForeground::ForegroundOnly);
    HostLog({m_runtime, LogLevel::Detail, "CHubWindow::bringWindowToForeground"},
            L"CHubWindow::bringWindowToForeground Exit");
}

bool CHubWindow::getIsForeground() const {
    const bool foreground = GetForegroundWindow() == m_hWnd;
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::getIsForeground"}, L"getIsForeground() returning: ",
            foreground);
    return foreground;
}

void CHubWindow::RestoreAndFlash() {
    if (IsIconic() == FALSE && IsWindowVisible(m_hWnd) != FALSE) {
        return;
    }
    ShowWindow(SW_RESTORE);
    flashTaskbarIcon(true);
}

bool CHubWindow::flashTaskbarIcon(bool force) {
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::flashTaskbarIcon"}, L"flashTaskbarIcon()");
    if (!force && getIsForeground()) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::flashTaskbarIcon"},
                L"Not flashing taskbar icon as hub is foreground");
        return false;
    }
    if (!m_taskBarIcon) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::flashTaskbarIcon"},
                L"The task-bar icon is not available; skipped.");
        return false;
    }
    return m_taskBarIcon->setFlashingState(true);
}

// Restoring records the restored state itself; the host hears that the window is shown
// again unless a notice on the way (a minimised window's size change) told it already.
void CHubWindow::RestoreFromTray() {
    const WindowState before = m_lastWindowState;
    const unsigned noticesBefore = m_stateNotices;
    CTrayIconImpl::RestoreFromTray();
    SaveWindowState(IZizurWindowInfo::RESTORED);
    if (m_runtime != nullptr && before != IZizurWindowInfo::RESTORED && m_stateNotices == noticesBefore) {
        SendStateNotice(IZizurWindowInfo::RESTORED);
    }
}

// A task of the jump list with this library's icon group; its action holds the window
// weakly.
std::shared_ptr<TaskBarMenu::Item> CHubWindow::MakeJumpListItem(const std::wstring& title,
                                                                const wchar_t* argument, int iconGroupId,
                                                                std::function<void(CHubWindow&)> action) {
    auto item = std::make_shared<TaskBarMenu::Item>();
    item->title = title;
    item->description = title;
    item->argument = argument;
    item->iconModule = PluginModule::Instance();
    item->iconGroupId = iconGroupId;
    item->action = [window = weak_from_this(), action = std::move(action)] {
        if (const std::shared_ptr<CHubWindow> alive = window.lock()) {
            action(*alive);
        }
    };
    return item;
}

std::vector<std::shared_ptr<TaskBarMenu::Item>> CHubWindow::JumpListItems() const {
    std::vector<std::shared_ptr<TaskBarMenu::Item>> items;
    for (const std::shared_ptr<TaskBarMenu::Item>& item : {m_signOutItem, m_exitItem}) {
        if (item) {
            items.push_back(item);
        }
    }
    return items;
}

void CHubWindow::addTaskBarMenuItems(const std::shared_ptr<TaskBarMenu>& menu) {
    if (!menu || IsWindow() == FALSE) {
        return;
    }
    std::vector<std::shared_ptr<TaskBarMenu::Item>> items = JumpListItems();
    if (items.empty()) {
        return;
    }
    items.push_back(TaskBarMenu::Separator);
    menu->addMenuItems(TaskBarMenu::Tasks, items, TaskBarMenu::Item::End);
}

void CHubWindow::removeTaskBarMenuItems(const std::shared_ptr<TaskBarMenu>& menu) {
    const std::vector<std::shared_ptr<TaskBarMenu::Item>> items = JumpListItems();
    if (menu && !items.empty()) {
        menu->removeMenuItems(TaskBarMenu::Tasks, items);
    }
}

void CHubWindow::removeAllTaskBarMenuItems(const std::shared_ptr<TaskBarMenu>& menu) {
    if (menu && !menu->removeAllMenuItems()) {
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::removeAllTaskBarMenuItems"},
                L"Failed to remove all menu items from TaskBarMenu");
    }
}
