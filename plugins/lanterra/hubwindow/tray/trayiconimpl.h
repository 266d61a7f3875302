#pragma once
// The client's icon in the notification area, as a base of the window that owns it (T,
// the hub window, whose m_hWnd is the window): the icon record, hiding the window to the
// notification area and bringing it back, the left click, the icon's removal, and the
// notification-area chain of the owner's message map (the icon's callback message, the
// commands of its menu, the shell's restart). The owner fills the record and adds the
// icon; the menu of the icon is the notification-area menu, when there is one.

#include <memory>

#include "common/hostlog.h"
#include "hubwindow/tray/foregroundwindow.h"
#include "hubwindow/tray/inotificationareamenu.h"
#include "hubwindow/tray/inotificationareamenuowner.h"
#include "hubwindow/tray/pluginruntimegetter.h"
#include "qarn/servicefactory.h"
#include "win32/messages.h"
#include "win32/shell.h"
#include "win32/window.h"

template <class T>
class CTrayIconImpl : public PluginRuntimeGetter, public INotificationAreaMenuOwner {
public:
    static constexpr UINT kIconId = 102;
    static constexpr UINT kIconFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;

    CTrayIconImpl()
        : m_callbackMessage(RegisterWindowMessageW(L"WM_TRAYICON")),
          m_shellRestartMessage(RegisterWindowMessageW(L"TaskbarCreated")) {}

    ~CTrayIconImpl() override {
        RemoveTrayIcon();
        m_menuHost.reset();
    }

    CTrayIconImpl(const CTrayIconImpl&) = delete;
    CTrayIconImpl& operator=(const CTrayIconImpl&) = delete;

    // The owner's runtime, for both bases.
    IPluginRuntime* GetPluginRuntime() override = 0;

    // Brings the window to the front and shows it, restoring it when it is minimised.
    virtual void RestoreFromTray() {
        const HWND window = Window();
        BringWindowForward(window, SameThreadForeground::AllCalls);
        HostLog({GetPluginRuntime(), LogLevel::Trace, "CTrayIconImpl<class CHubWindow>::RestoreFromTray"},
                L"Performing restoring of Hub window from tray...");
        ShowWindow(window, SW_SHOW);
        if (IsIconic(window) != FALSE) {
            HostLog({GetPluginRuntime(), LogLevel::Trace, "CTrayIconImpl<class CHubWindow>::RestoreFromTray"},
                    L"Hub window is iconic, will now be restored...");
            ShowWindow(window, SW_RESTORE);
        }
        m_hiddenInTray = false;
    }

    // Leaves the client; the owner decides how.
    void ExitApplication() override {}

    // Hides the window; the icon stays.
    void MinimizeToTray() {
        HostLog({GetPluginRuntime(), LogLevel::Trace, "CTrayIconImpl<class CHubWindow>::MinimizeToTray"},
                L"Performing minimization of Hub window to tray...");
        ShowWindow(Window(), SW_HIDE);
        m_hiddenInTray = true;
    }

    void OnSysTrayLeftClick() {
        HostLog({GetPluginRuntime(), LogLevel::Trace, "CTrayIconImpl<class CHubWindow>::OnSysTrayLeftClick"},
                L"Left mouse click on Quelvo icon in system tray.");
        RestoreFromTray();
    }

    // Takes the icon out of the notification area when it is there; it counts as gone
    // only when the shell agreed.
    void RemoveTrayIcon() {
        if (!m_iconAdded) {
            return;
        }
        m_iconData.uFlags = 0;
        if (Shell_NotifyIconW(NIM_DELETE, &m_iconData) != FALSE) {
            m_iconAdded = false;
        }
    }

    // Adds the icon as the record holds it; whether the shell took it.
    void AddTrayIcon() {
        m_iconData.uFlags = kIconFlags;
        m_iconAdded = Shell_NotifyIconW(NIM_ADD, &m_iconData) != FALSE;
    }

    bool IsHiddenInTray() const { return m_hiddenInTray; }
    // Set while the user is signed in: the presence menu offers presence only then.
    bool IsSignedIn() const override { return m_signedIn; }
    QarnUnified::ServiceFactory* GetServiceFactory() const override { return m_serviceFactory; }

protected:
    // The notification-area chain of the message map: TRUE when it handled the message.
    BOOL ProcessTrayMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        result = 0;
        if (message == m_callbackMessage) {
            OnIconMessage(wParam, LOWORD(lParam));
            return TRUE;
        }
        if (message == WM_COMMAND && m_menuHost) {
            BOOL handled = TRUE;
            result = m_menuHost->OnCommand(wParam, handled);
            if (handled != FALSE) {
                return TRUE;
            }
        }
        if (message == m_shellRestartMessage) {
            AddTrayIcon();
            return TRUE;
        }
        return FALSE;
    }

    std::shared_ptr<INotificationAreaMenu> m_menuHost;
    QarnUnified::ServiceFactory* m_serviceFactory = nullptr;  // not owned
    UINT m_callbackMessage;
    UINT m_shellRestartMessage;
    NOTIFYICONDATAW m_iconData;
    bool m_iconAdded = false;
    bool m_hiddenInTray = false;
    bool m_signedIn = false;

private:
    HWND Window() const { return static_cast<const T*>(this)->m_hWnd; }

    void OnIconMessage(WPARAM iconId, WORD mouseMessage) {
        if (iconId != kIconId) {
            return;
        }
        if (mouseMessage == WM_LBUTTONUP || mouseMessage == WM_LBUTTONDBLCLK) {
            OnSysTrayLeftClick();
        } else if (mouseMessage == WM_RBUTTONUP) {
            ShowOwnerDrawnMenu();
        }
    }

    void ShowOwnerDrawnMenu() {
        if (!m_menuHost) {
            HostLog(
                {GetPluginRuntime(), LogLevel::Trace, "CTrayIconImpl<class CHubWindow>::Show_OwnerDrawnMenu"},
                L"The notification-area menu is not available.");
            return;
        }
        m_menuHost->Show();
    }
};
