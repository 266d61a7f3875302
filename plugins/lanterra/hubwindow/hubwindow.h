#pragma once
// CHubWindow, the client's main window: a dialog of the window class library made from
// layout template 20001, one per plug-in, created by the plug-in's start-up and kept in
// shared ownership until unload. It shows the sign-in view or the hub screen and owns
// what surrounds them: the notification-area icon, the placement saved under
// "HubWindow", the menus' command table, the hot keys, the subscriptions to the
// configuration and the framework, and the certificate-prompt handler.
//
// The class is defined over several files, one per concern:
//   hubwindow.cpp               construction, Init, the sign-in state and the tool tip
//   hubwindow_lifecycle.cpp     WM_INITDIALOG and WM_DESTROY with the subscriptions
//   hubwindow_caption.cpp       the caption set-up and the growth for sign-in screens
//   hubwindow_views.cpp         login success, the switch between the sign-in view and
//                               the hub view, the pre-logout and the hub screen
//   hubwindow_placement.cpp     minimum sizes, saving and restoring the placement
//   hubwindow_messagemap.cpp    the message map and its smaller rows
//   hubwindow_handlers.cpp      the handlers of the larger rows
//   hubwindow_exit.cpp          exit, bringing to the front, flashing, the jump list
//   hubwindow_trayicon.cpp      the presence icons of the notification area
//   hubwindow_menus.cpp         the menu commands and what goes to the menus
//   hubwindow_certificate.cpp   the certificate-prompt handler
//   hubwindow_hubinterface.cpp  what the plug-in object's hub interface asks of it
//   hubwindow_dock.cpp          the docked-window and tab-label commands, the rail slots
//   hubwindow_signout.cpp       sign-out and the options dialog
//   hubwindow_autologout.cpp    the automatic logout
//   hubwindow_firstrun.cpp      the first-run coach marks
// Decisions over values (sizes, hit codes, texts, command lines) are pure functions in
// files of their own.
//
// The objects of the window's other subsystems (menus, shortcuts, task-bar button and
// flashing, notification-area menu, automation, certificate prompts, the service
// callbacks) come from an IHubWindowFactory; what the window would ask of one that does
// not exist is skipped with a log line.
//
// Threads: everything runs on the UI thread. Framework notifications reach the window
// through MakeWeakCallback, which posts them to the UI queue and holds the window weakly.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "browser/ibrowserhubwindow.h"
#include "com/comptr.h"
#include "common/hostlog.h"
#include "common/subscription.h"
#include "common/uithreaddispatch.h"
#include "host/hubhost.h"
#include "host/hubstatusareahost.h"
#include "host/menudrawhost.h"
#include "host/notificationcenterhost.h"
#include "host/pluginruntime.h"
#include "host/proximityhost.h"
#include "host/quelvoplugin.h"
#include "host/quelvoselectioncontextstruct.h"
#include "host/quelvoshellmenu.h"
#include "host/quelvoshellmenuevents.h"
#include "hubscreen/contentbasepanel.h"
#include "hubscreen/ihubscreenview.h"
#include "hubscreen/ihubwindowsizing.h"
#include "hubwindow/automation/ihubautomationowner.h"
#include "hubwindow/hubwindowpositionmonitor.h"
#include "hubwindow/ihubwindowfactory.h"
#include "hubwindow/ihubwindowplugin.h"
#include "hubwindow/ihubwindowview.h"
#include "hubwindow/keys/ihubwindowshortcutsowner.h"
#include "hubwindow/menus/hubmenucommands.h"
#include "hubwindow/menus/ihubmenusowner.h"
#include "hubwindow/trackingsizes.h"
#include "hubwindow/tray/hubsigninstate.h"
#include "hubwindow/tray/statusicons.h"
#include "hubwindow/tray/trayiconimpl.h"
#include "lifecycle/ilifecycleview.h"
#include "lifecycle/ilifecycleviewobserver.h"
#include "lifecycle/listeners/iautologouthandler.h"
#include "lifecycle/listeners/iautomaticlogoutcontroller.h"
#include "lifecycle/listeners/ipasswordlistener.h"
#include "oq/vexadialogimpl.h"
#include "pluginresources/iconsutils.h"
#include "pluginutils/ftemetadata.h"
#include "pluginutils/izizurwindowinfo.h"
#include "pluginutils/taskbarmenu.h"
#include "pluginutils/winmemorylogger.h"
#include "pluginutils/zizurmanagewindow.h"
#include "qarn/configservice.h"
#include "qarn/loggerservice.h"
#include "qarn/servicefactory.h"
#include "qarn/systemservice.h"
#include "qarn/telephonyservice.h"
#include "quelvoutils/commandlineobserver.h"

class CHubWindow : public OQ::CVexaDialogImpl<CHubWindow, ATL::CWindow>,
                   public CTrayIconImpl<CHubWindow>,
                   public IHubWindowView,
                   public ILifecycleViewObserver,
                   public IBrowserHubWindow,
                   public IAutoLogoutHandler,
                   public IHubWindowSizing,
                   public IHubMenusOwner,
                   public IHubWindowShortcutsOwner,
                   public IHubAutomationOwner,
                   public quelvoutils::CommandLineObserver,
                   public std::enable_shared_from_this<CHubWindow>,
                   public pluginutils::ZizurManageWindow<CHubWindow> {
public:
    using WindowState = pluginutils::IZizurWindowInfo::WindowState;

    // The notice the host runtime gets about the window (runtime operation 36).
    enum HubWindowNotice : int {
        Minimized = 0,
        Shown = 1,
        Activated = 2,
        Deactivated = 3,
        MovedOrResized = 4
    };

    // With the plug-in's factory of the other subsystems, or with the given one.
    CHubWindow();
    explicit CHubWindow(std::shared_ptr<IHubWindowFactory> factory);
    ~CHubWindow() override;
    CHubWindow(const CHubWindow&) = delete;
    CHubWindow& operator=(const CHubWindow&) = delete;

    // Once, right after construction and before the window is created: keeps the runtime,
    // the plug-in object as the host knows it and as the window reaches it, the service
    // factory and the hub id (none owned), asks the runtime for the host interfaces, gives
    // the 23 menu commands their labels, ids and names, and looks up the services it keeps.
    void Init(IPluginRuntime* runtime, IQuelvoPlugin* hostPlugin, IHubWindowPlugin* plugin,
              QarnUnified::ServiceFactory* serviceFactory, DWORD hubId);
    // Registers the window as observer of the life-cycle view. Throws std::bad_weak_ptr
    // when the window is not in shared ownership.
    void RegisterLifecycleObserver(const std::shared_ptr<ILifecycleView>& view);

    // Sets the hub sign-in state and refreshes the tool tip, as every writer of it does.
    void SetSignInState(HubSignInState state);
    // Rebuilds the notification icon's tool tip from the sign-in state; the status text
    // counts only when signed in. Whether the shell took it.
    bool UpdateTrayToolTip(const wchar_t* statusText = nullptr);
    // Set only while the plug-in's unload hides the window and removes the icon: the
    // message map then handles nothing but the task-bar button's messages.
    void SetUnloading(bool unloading) { m_unloading = unloading; }

    // Runs the handlers of the menu commands that have this id (the host reports a chosen
    // item of a shell menu).
    void OnMenuCommand(DWORD commandId);
    // Opens the change-password dialog (the menu command, and the password listener).
    void OnChangePassword();
    // A menu command's label, id and name, as the menus contribute them to the host.
    const HubMenuCommandEntry& MenuCommand(HubMenuCommand command) const override {
        return m_menuCommands[command];
    }

    // One of the two shell menus of the menu model, as the host knows it.
    struct ShellMenu {
        DWORD id;
        std::wstring name;
    };
    // The hub menu or the sign-in menu; nothing without the menus.
    std::optional<ShellMenu> GetShellMenu(bool hubMenu) const;
    // The menus, null when the window has none; what the host brings for the two shell
    // menus goes to them.
    IHubMenus* Menus() const { return m_menus.get(); }
    // The host loaded one of the two shell menus.
    void HandleLocalMenuLoadedEvent(DWORD menuId, BSTR menuName);
    // The detailed-logging item of the hub menu (the logger service's level changed).
    void AddEnableDetailedLogging();
    // The settings menu under the settings button that the current view shows.
    void ShowSettingsMenuFromButton() override;
    // The tab shortcuts on the hub screen, once it is made again.
    void RegisterTabShortcuts();
    // Removes the notification-centre status bar and the proximity panel and name strip.
    void DestroyHubStatusbars();
    // The Reset item of the sign-in menu: contributed now, or pending until the menus load.
    void UpdateResetMenuItem(bool enabled);
    // The sign-in view's cancel-browser item, while the single-sign-on browser shows.
    void ShowCancelBrowserItem(bool shown);
    void DestroyAboutDialog();
    void DestroyChangePasswordDialog();
    // "EnablePRT" changed.
    void OnEnablePrtChanged();

    // --- The two views ------------------------------------------------------------------
    // The user signed in: everything of the signed-in period, then the switch to the hub
    // view is posted to the plug-in object.
    void OnLoginSuccess();
    // Shows the hub screen in place of the sign-in view; once.
    void SwitchToHubView();
    // The hub layout: the hub screen shows, the maximise box comes back and the window
    // gets the hub layout's size.
    void ShowHubView();
    // Back to the sign-in layout and size, once per switch.
    void SwitchToLoginView();
    // The sign-in view comes back at sign-out, once per signed-in period.
    void ProcessPrelogout();
    // The framework needs the user's credentials again.
    void OnCredentialsRequired();
    // Makes the hub screen inside the content panel, when the panel exists.
    void CreateHubScreenView();
    const std::shared_ptr<IHubScreenView>& GetHubScreen() const override { return m_hubScreen; }
    // One window (true) or classic: handed to the hub screen when it is made.
    void SetOneWindowMode(bool oneWindow) { m_layout.oneWindowMode = oneWindow; }

    // --- Placement ------------------------------------------------------------------------
    int GetMinTrackWidth() const override;
    int GetMinTrackHeight() const override;
    int GetSignInMinTrackWidth() const;
    int GetSignInMinTrackHeight() const;
    // Sets the layout minimum and the size for the hub layout (true) or the sign-in layout.
    void ApplyLayoutSize(bool hubLayout);
    // The size of "RestoreHubWindowEventName": 300 x 700 pixels, centred.
    void RestoreHubWindowSize();
    // Whether the saved state of "HubWindow" is RESTORED or MAXIMIZED.
    bool isHubWindowVisible();
    void saveWindowRect();
    void SaveWindowState(WindowState state);
    void saveWindowInfo(bool stateOnly);
    // Tells the host about a state different from the last one: notice 0 for MINIMIZED,
    // 1 for any other. Nothing without a runtime.
    void NotifyHubWindowStateChanged(WindowState state);
    // MulDiv of the value by the window's DPI over 96; unchanged at 96 or without one.
    int ScaleByDpi(int value) const;
    bool IsOnPrimaryMonitor() const;

    // --- Exit and the front ----------------------------------------------------------------
    void ExitApplication() override;
    void RestoreFromTray() override;
    void bringWindowToForeground();
    bool getIsForeground() const override;
    // A minimised or hidden window is restored and its task-bar button flashed.
    void RestoreAndFlash();
    // Flashes the task-bar button, unless the window is in front and `force` is false;
    // whether it flashes.
    bool flashTaskbarIcon(bool force);

    // --- The notification-area icon ---------------------------------------------------------
    // The host's "MainIcon" in the size asked for; null when the host or the module has none.
    HICON MainIcon(pluginresources::IconsUtils::IconSize size) const;
    // Shows `icon` in the notification area when it differs from the icon shown.
    void ShowTrayIcon(HICON icon);
    // The presence icon of the host's presence icon number (0 offline ... 6), or null.
    HICON GetStatusIcon(int iconId) const;

    // --- What the plug-in object's hub interface asks ---------------------------------------
    // Whether the system's active window is this window; logged.
    bool getIsActive() const;
    // The colour theme changed: the hub screen's tab rail is laid out for it.
    void ApplyTheme();
    // Destroys the hub screen's window and lets go of the hub screen, so that the window
    // mode can make it anew; nothing without one.
    void DestroyHubScreenView();

    // --- Dock, tab labels, options and sign-out ---------------------------------------------
    // "ShowDockedWindowCommand": shows or hides the docked window ("DockedWindow" and the
    // local event that the plug-in object acts on).
    void OnShowDockedWindow(UINT commandId);
    // "ShowTabButtonText" chosen (its entry's id), or "ShowTabLabel" changed (any other
    // number): the tab labels follow the user's choice, else the administrator's.
    void OnShowTabButtonText(UINT commandId);
    // One of the six dock-position commands: writes "DockedWindowPosition".
    void AlignDock(UINT commandId);
    // The heights of the tab rail's notification and proximity slots for the labels.
    void UpdateNotificationStatusbarHeight(bool labelsShown);
    void UpdateProximityStatusbarHeight(bool labelsShown);
    // Opens the host's options dialog at its default tab.
    void OnOpenOptions();
    // Signs out with the clean-up of the signed-in period; the view changes when the host
    // reports the sign-out.
    void OnSignOut();
    // The sign-out request with the login-time clean-up.
    void Logout();

    // --- The sizes that "UpdateSizeCmd" reads and changes (IHubWindowSizing) -------------------
    void SetAreaSize(Area area, SIZE size) override;
    SIZE GetLastSize() const override { return m_lastSize; }
    bool IsResizedByUser() const override { return m_resizedByUser; }
    void ClearResizedByUser() override { m_resizedByUser = false; }
    void ResizeWindow(int width, int height) override;

    // --- The automatic logout (IAutoLogoutHandler) ------------------------------------------
    void suspendAutomaticLogout(std::string reason) override;
    void resumeAutomaticLogoutControl(std::string reason) override;
    void logoutOnInactivityTimeout() override;

    // --- The first-run coach marks ------------------------------------------------------------
    // No tour in automation mode or with "EnableFTE" "FALSE".
    bool FteEnabled() const;
    // Describes the five coach marks to the coach-mark manager.
    void InitFteMetaData();
    // Binds the coach marks to their controls on the hub screen and starts the tour.
    void SetUpFte();
    // The coach mark of that name bound to the hub screen's control; empty when the
    // manager knows no such coach mark.
    std::shared_ptr<pluginutils::FTEMetaData> BindFteTarget(const std::wstring& name, UINT targetId);
    // The target's rectangle in screen pixels; empty when there is nothing to point at.
    std::shared_ptr<RECT> GetFteTargetRect(OQ::CVexaWindow target) const;

    // --- The certificate-prompt handler -------------------------------------------------
    // Removes the handler from the framework and stops it; a second call finds none.
    void unregisterInvalidCertificateHandler();

    // A callable for a framework notifier that runs `member` of the window, with the bound
    // arguments, on the UI thread, while the window still exists.
    template <class... Parameters, class... Bound>
    static std::function<void()> MakeWeakCallback(std::weak_ptr<CHubWindow> window,
                                                  void (CHubWindow::*member)(Parameters...), Bound... bound) {
        return MakeUiThreadCallback(std::move(window), member, bound...);
    }

    // --- What the window's subsystems read of it --------------------------------------------
    IQuelvoPlugin* HostPlugin() const override { return m_hostPlugin; }
    // The plug-in object's message-box broker; empty without a plug-in object.
    std::shared_ptr<IBambi> MessageBoxBroker() const override;
    QarnUnified::ServiceFactory* ServiceFactory() const override { return m_serviceFactory; }
    const std::shared_ptr<IHubWindowFactory>& Factory() const { return m_factory; }
    const com::ComPtr<IQuelvoShellMenu>& HostShellMenu() const override { return m_shellMenu; }
    const com::ComPtr<IQuelvoShellMenuEvents>& HostShellMenuEvents() const override {
        return m_shellMenuEvents;
    }
    const com::ComPtr<IHubHost>& HostHub() const override { return m_hubHost; }
    DWORD HubId() const override { return m_hubId; }
    bool IsSignInViewShown() const override { return m_signInViewShown; }
    bool IsOneWindowMode() const override { return m_layout.oneWindowMode; }
    HWND NativeWindow() const override { return m_hWnd; }
    HVEXAWND VexaWindow() const override { return m_hVexaWnd; }
    // The dialogs the menu commands open, from the window's factory.
    std::shared_ptr<IAboutDialog> CreateAboutDialog(IPluginRuntime* runtime, IQuelvoPlugin* hostPlugin,
                                                    QarnUnified::ServiceFactory* serviceFactory,
                                                    std::function<void()> onClosed) override;
    std::shared_ptr<IChangePasswordDialog> CreateChangePasswordDialog(
        IPluginRuntime* runtime, IQuelvoPlugin* hostPlugin, QarnUnified::ServiceFactory* serviceFactory,
        HWND parent) override;

    // --- Bases ------------------------------------------------------------------------------
    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;
    IPluginRuntime* GetPluginRuntime() override { return m_runtime; }
    void OnCommandLine(const std::string& commandLine, const std::string& userPassValue) override;
    void OnViewSizeChanged(int width, int height) override;
    void OnViewSizeRestored() override;

private:
    // The configuration values the window keeps, in the order of m_configValues.
    enum ConfigValueIndex : std::size_t {
        DockedWindowValue,
        DockedWindowPositionValue,
        TabButtonTextValue,
        ShowTabLabelValue,
        TelemetryEnabledUserPreferenceValue,
        TelemetryEnabledValue,
        ScreenReaderValue,
        QuelvoHelpLinkValue,
    };

    // The placement as the window manager keeps it, or, when nothing was saved yet, the
    // window's current rectangle in the RESTORED state.
    struct WindowInfo {
        RECT rect;
        WindowState state;
    };

    // hubwindow.cpp
    void QueryHostInterfaces();
    void FillMenuCommands();
    std::wstring LocalizedText(UINT stringId, const std::vector<std::wstring>& arguments = {}) const;
    std::wstring ProductDisplayName() const;
    void FireLocalEvent(BSTR eventName);

    // hubwindow_lifecycle.cpp
    LRESULT OnInitDialog();
    LRESULT OnDestroy(BOOL& handled);
    void KeepConfigValues();
    void SetSettingsButtonHint();
    void MakeSubscriptions();
    void DisconnectSubscriptions();
    void RegisterPasswordListener();
    void UpdateChangePasswordMenuItem();
    void RemovePasswordListener();
    void initializeSettingsMonitor();
    bool RegisterProxyCallback(bool add);
    void AddLoggerObserver();
    void RemoveLoggerObserver();
    void AddExitJumpListItem();
    void CreateNotificationAreaMenu();

    // hubwindow_caption.cpp
    void SetupCaption();
    std::shared_ptr<CContentBasePanel> SubclassContentPanel(int elementId);
    void ChangeStyle(DWORD added, DWORD removed);
    void InitTrayIcon();
    void SetWindowIcons();
    void CreateShortcuts();
    void ListenForCommandLine();

    // hubwindow_views.cpp
    void PostSwitchToHubView();
    void HideLoginView();
    void UpdateWindowVisibilityState();
    void RebuildSignOutJumpListItem();
    void SubscribeForceLogoutTimer();
    void InsertSettingsItem();
    void AddHubStatusbars();
    HWND HubScreenItem(int itemId) const;
    void ShowFirstRunTour();

    // hubwindow_dock.cpp
    void SetRailSlotHeight(int itemId, bool labelsShown);
    std::optional<bool> TabLabelsUserChoice() const;
    bool TabLabelsShown() const;

    // hubwindow_firstrun.cpp
    void ForgetFteMetaData();

    // hubwindow_signout.cpp
    void doLogout();

    // hubwindow_autologout.cpp
    void StartAutomaticLogout();

    // hubwindow_placement.cpp
    int WindowDpi() const;
    void RestoreWindowPlacement();
    void QuerySavedPlacement();
    void RestoreLastWindowState();
    void SetDefaultWindowSize();
    void ApplyStartupWindowState();
    bool IsUXModelSwitchOn() const;
    void SetWindowSize(int width, int height);
    void MoveToRect(const RECT& rect);
    WindowInfo CurrentWindowInfo() const;
    RECT RectToSave() const;
    void SendStateNotice(WindowState state);

    // hubwindow_messagemap.cpp
    bool IsForeignMessage(UINT message, WPARAM wParam) const;
    BOOL ProcessTaskBarMessage(UINT message, WPARAM wParam, LRESULT& result);
    void NotifyTaskbarBadgeOwner() const;
    bool ProcessHubMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result, BOOL& handled);
    bool ProcessPrivateMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    void OnShowWindow(WPARAM shown);
    void OnSize(WPARAM kind, LPARAM clientSize);
    void OnSizing(WPARAM edge, LPARAM dragged);
    void OnWindowPosChanged(LPARAM position);
    void OnExitSizeMove();
    void OnGetMinMaxInfo(LPARAM info);
    BOOL OnSetCursor(LPARAM hitCode);
    void OnDpiChanged(WPARAM dpi);
    void OnDisplayChange();
    void OnNcLButtonDown(WPARAM hitCode, BOOL& handled);
    void OnInitMenuPopup(HMENU menu);
    void OnUninitMenuPopup();
    void EndMenuTimer();
    void AnnounceAccessibleText(int objectId);
    void OnControlMouseNotify(WPARAM handledFlag, LPARAM notice, BOOL& handled);
    LRESULT OnCommand(WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT OnAutomationCommand(LPARAM commandNumber, BOOL& handled);
    std::array<std::shared_ptr<IOwnerDrawnMenuHost>, 2> OwnerDrawnMenus() const;
    void OnOwnerDrawnMenu(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMenuChar(WPARAM wParam, LPARAM lParam);
    LRESULT OnHotKey(WPARAM hotKeyId, BOOL& handled);
    void ShowHelpTopicsBox();

    // hubwindow_handlers.cpp
    LRESULT OnCloseButtonClicked(BOOL& handled);
    void HideToTray();
    void OnSettingButtonClicked(UINT controlId);
    LRESULT OnSysCommand(WPARAM command, BOOL& handled);
    LRESULT OnNcHitTest(LPARAM point);
    LRESULT OnActivate(WPARAM wParam);
    LRESULT OnSettingChange(BOOL& handled);
    void UpdateNotificationMenuDpi(int windowDpi);
    void ApplyHighContrast(bool on);
    LRESULT OnSessionChange(WPARAM wParam, LPARAM lParam);
    void RestoreFocusTarget();
    void OnDetailedLog();
    POINT GetSettingsButtonPoint(int buttonId) const;

    // hubwindow_exit.cpp
    void addTaskBarMenuItems(const std::shared_ptr<pluginutils::TaskBarMenu>& menu);
    void removeTaskBarMenuItems(const std::shared_ptr<pluginutils::TaskBarMenu>& menu);
    void removeAllTaskBarMenuItems(const std::shared_ptr<pluginutils::TaskBarMenu>& menu);
    std::vector<std::shared_ptr<pluginutils::TaskBarMenu::Item>> JumpListItems() const;
    std::shared_ptr<pluginutils::TaskBarMenu::Item> MakeJumpListItem(const std::wstring& title,
                                                                     const wchar_t* argument, int iconGroupId,
                                                                     std::function<void(CHubWindow&)> action);
    void NotifyShellMenuUnloaded();
    void NotifyLoggerOfExit();

    // hubwindow_trayicon.cpp
    void LoadStatusIcons();
    // Looks the host's icon of that name up and keeps it under the id.
    void AddIconToMap(const std::wstring& name, int iconId);
    void AddIconToMap(HINSTANCE module, int iconId, UINT resourceId);

    // hubwindow_menus.cpp
    void RunMenuCommand(HubMenuCommand command, DWORD commandId);
    void ShowSettingsMenu(POINT screenPoint);
    void OnSettingMenuInit(HMENU menu);
    void OnVbgError();
    void OnDockedWindowConfigChanged();
    void OnDockedWindowPositionConfigChanged();
    void OnScreenReaderConfigChanged();
    void onSendDataToKorvathConfigChanged();
    void onEnableKorvathQuelvoHelpChanged();
    // Runs an operation of the menus; without them, logs that it was skipped.
    template <class... Parameters, class... Arguments>
    void WithMenus(const char* method, void (IHubMenus::*operation)(Parameters...), Arguments... arguments) {
        if (!m_menus) {
            HostLog({m_runtime, LogLevel::Trace, method},
                    L"The hub window's menus are not available; skipped.");
            return;
        }
        ((*m_menus).*operation)(arguments...);
    }

    // hubwindow_certificate.cpp
    void registerInvalidCertificateHandler();
    void registerInvalidCertificateCallback(
        const std::shared_ptr<QarnUnified::InvalidCertificateCallback>& callback);

    std::shared_ptr<IHubWindowFactory> m_factory;
    std::shared_ptr<ITaskBarIcon> m_taskBarIcon;
    HubWindowPositionMonitor m_positionMonitor;
    HubSignInState m_signInState = SignedOut;
    bool m_unloading = false;
    bool m_commandLineMaySetState = true;
    std::array<HubMenuCommandEntry, kHubMenuCommandCount> m_menuCommands;
    IPluginRuntime* m_runtime = nullptr;    // not owned
    IQuelvoPlugin* m_hostPlugin = nullptr;  // not owned
    IHubWindowPlugin* m_plugin = nullptr;   // not owned
    com::ComPtr<IQuelvoShellMenuEvents> m_shellMenuEvents;
    com::ComPtr<IQuelvoShellMenu> m_shellMenu;
    com::ComPtr<IHubHost> m_hubHost;
    com::ComPtr<IMenuDrawHost> m_menuDrawHost;
    std::shared_ptr<QarnUnified::ConfigService> m_configService;
    std::shared_ptr<QarnUnified::LoggerService> m_loggerService;
    std::shared_ptr<QarnUnified::SystemService> m_systemService;
    std::shared_ptr<QarnUnified::TelephonyService> m_telephonyService;
    std::shared_ptr<IHubMenus> m_menus;
    bool m_signInViewShown = true;
    std::shared_ptr<IPasswordListener> m_passwordListener;
    StatusIcons m_statusIcons;
    DWORD m_hubId = 0;
    std::shared_ptr<pluginutils::WinMemoryLogger> m_memoryLogger;
    SubscriptionHolder m_passwordCapabilitySubscription;
    HubLayoutSizes m_layout;
    SIZE m_lastSize{0, 0};
    // "DockedWindow", "DockedWindowPosition", "TabButtonText", "ShowTabLabel",
    // "TelemetryEnabledUserPreference", "TelemetryEnabled", the screen-reader key,
    // "QuelvoHelpLink".
    std::array<std::shared_ptr<QarnUnified::ConfigValue>, 8> m_configValues;
    // The telephony notifier and the configuration values of OnInitDialog, in the order
    // they are made.
    std::array<SubscriptionHolder, 8> m_subscriptions;
    com::ComPtr<IProximityHost> m_proximityHost;
    // The status bars added after sign-in: proximity panel, proximity name strip,
    // notification centre (0: none).
    DWORD m_proximityStatusBarId = 0;
    DWORD m_proximityNameStripId = 0;
    DWORD m_notificationStatusBarId = 0;
    com::ComPtr<IHubStatusAreaHost> m_statusAreaHost;
    com::ComPtr<INotificationCenterHost> m_notificationCenterHost;
    WindowState m_lastWindowState = pluginutils::IZizurWindowInfo::RESTORED;
    // How many state notices (0 and 1) the host got: restoring from the notification
    // area tells the host only when nothing on the way did.
    unsigned m_stateNotices = 0;
    bool m_savedPlacementExists = false;
    std::shared_ptr<CertificateWindow::IInvalidCertificateHandler> m_certificateHandler;
    std::shared_ptr<IHubWindowShortcuts> m_shortcuts;
    std::shared_ptr<IProxySettingsMonitor> m_proxySettingsMonitor;
    std::shared_ptr<QarnUnified::ProxyCallback> m_proxyCallback;
    std::shared_ptr<QarnUnified::LoggerServiceObserver> m_loggerObserver;
    std::shared_ptr<IHubTaskBarButton> m_taskBarButton;
    std::weak_ptr<pluginutils::TaskBarMenu> m_taskBarMenu;
    std::shared_ptr<pluginutils::TaskBarMenu::Item> m_signOutItem;
    std::shared_ptr<pluginutils::TaskBarMenu::Item> m_exitItem;
    std::shared_ptr<IHubAutomation> m_automation;
    HVEXAWND m_focusTarget = nullptr;
    bool m_rightToLeft = false;
    bool m_resizedByUser = false;
    int m_menuTimerId = 0;
    std::shared_ptr<IHubScreenView> m_hubScreen;
    // The content area 20103 and the inner panel 20104, in which the hub screen is made.
    std::shared_ptr<CContentBasePanel> m_contentPanel;
    std::shared_ptr<CContentBasePanel> m_innerPanel;
    bool m_prelogoutDone = false;
    // "&Settings" went into the hub pop-up menu of the menus the window holds.
    bool m_settingsItemInserted = false;
    SubscriptionHolder m_forceLogoutTimerSubscription;
    // Present while automatic logout is on and the user is signed in.
    std::shared_ptr<IAutomaticLogoutController> m_automaticLogout;
    // The coach-mark manager holds coach marks that this window described.
    bool m_fteDescribed = false;
    std::shared_ptr<QuelvoSelectionContextStruct> m_selectionContext =
        std::make_shared<QuelvoSelectionContextStruct>();
};
