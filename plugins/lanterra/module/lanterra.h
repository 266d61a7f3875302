#pragma once
// The plug-in object: the library's one COM object. It implements the host's plug-in
// interfaces, and every call of the host enters through it. It owns, through its
// fields, everything the plug-in builds at start-up.
//
// The class is defined over several files, one per concern:
//   lanterra.cpp             construction, identity, reference count and the stub slots
//   lanterra_startup.cpp     initPlugin and what it builds
//   lanterra_handshake.cpp   startPlugin, the login notification, loggedIn, loggedOut,
//                            unloadPlugin and the secure-phone setting
//   lanterra_events.cpp      local events, broadcast messages, UI actions
//   lanterra_lifecycle.cpp   what the sign-in life cycle reports, the start-up failure
//                            and the login analytics event
//   lanterra_hub.cpp         the hub's view switch, the window mode and the settings
//                            reactions (theme, telephony, number-to-URI, search prompts)
//   lanterra_hubtabs.cpp     the hub interface's tabs and the content window
//   lanterra_hubbadge.cpp    the hub interface's tray status, task-bar badge, flashing
//                            and automatic-logout hold
//   lanterra_hostinterfaces.cpp  the search-area events, status bar, docked window's
//                            buttons, login and reset
//   lanterra_shellmenu.cpp   the host's items for the two shell menus, their loading and
//                            their chosen commands
// The objects of the other subsystems come from an IPluginObjectFactory; what the
// object would ask of one that does not exist is skipped.
//
// No exception leaves an operation of the host's interfaces: each one that runs code is a
// function-try-block whose handler gives ComBoundary's result (common/comboundary.h).
//
// Threads: the host calls every operation on the UI thread. Framework notifications
// reach the object through the dispatch helper, which posts them to the UI queue and
// holds the object weakly (through m_self).

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "com/comptr.h"
#include "common/subscription.h"
#include "host/hubhost.h"
#include "host/messageboxhost.h"
#include "host/pluginruntime.h"
#include "host/quelvohub.h"
#include "host/quelvologin.h"
#include "host/quelvoplugin.h"
#include "host/quelvoresetevent.h"
#include "host/quelvosearchareaevents.h"
#include "host/quelvoshellmenu.h"
#include "host/quelvoshellmenuevents.h"
#include "host/quelvostatusbar.h"
#include "host/quelvotoolbar.h"
#include "host/searchareahost.h"
#include "host/servicefactoryprovider.h"
#include "hubscreen/ihubscreenview.h"
#include "hubwindow/ihubwindowplugin.h"
#include "lifecycle/ihubpluginlifecycle.h"
#include "module/idocktoolbarhandler.h"
#include "module/ipluginobjectfactory.h"
#include "module/panelbadgecounts.h"
#include "oq/vexaapi.h"

class Bambi;
class IBambi;
class CHubWindow;
class ConfigChangeListener;
class LifecycleControllerAdapter;
class PowerMonitorHandler;

namespace QarnUnified {
class ServiceFactory;
class TelephonyDevice;
class TelephonyService;
}  // namespace QarnUnified

class CLanterra final : public IQuelvoPlugin,
                        public IQuelvoHub,
                        public IQuelvoShellMenu,
                        public IQuelvoShellMenuEvents,
                        public IQuelvoStatusbar,
                        public IQuelvoSearchAreaEvents,
                        public IDockToolbarHandler,
                        public IQuelvoToolbar,
                        public IQuelvoLogin,
                        public IHubPluginLifecycle,
                        public IHubWindowPlugin,
                        public IQuelvoResetEvent {
public:
    using Payload = std::shared_ptr<QuelvoSelectionContextStruct>;

    // With the factory of the objects of the other subsystems.
    explicit CLanterra(std::shared_ptr<IPluginObjectFactory> objects);
    ~CLanterra() override;
    CLanterra(const CLanterra&) = delete;
    CLanterra& operator=(const CLanterra&) = delete;

    // IUnknown, shared by every COM base.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IQuelvoPlugin
    HRESULT STDMETHODCALLTYPE initPlugin(IPluginRuntime* runtime, IServiceFactoryProvider* provider) override;
    HRESULT STDMETHODCALLTYPE startPlugin() override;
    HRESULT STDMETHODCALLTYPE unloadPlugin(bool* unloaded) override;
    HRESULT STDMETHODCALLTYPE loggedOut() override;
    HRESULT STDMETHODCALLTYPE loggedIn() override;
    HRESULT STDMETHODCALLTYPE closeFteWindow(DWORD) override;
    HRESULT STDMETHODCALLTYPE onBroadcastMessageReceived(BSTR message) override;
    HRESULT STDMETHODCALLTYPE processLocalEvent(BSTR name, LONG value1, LONG value2) override;
    HRESULT STDMETHODCALLTYPE runUiAction(Payload context, BSTR action, bool* handled) override;
    HRESULT STDMETHODCALLTYPE resetTaskbarBadgeCount(DWORD) override;

    // IQuelvoHub
    HRESULT STDMETHODCALLTYPE addHubTab(DWORD hubId, DWORD, DWORD tabId, DWORD, BSTR name, BSTR iconAddress,
                                        UINT pictureId, UINT dockPictureId, HINSTANCE pictureModule,
                                        BOOL iconFlag, INT order, BOOL placeholder) override;
    HRESULT STDMETHODCALLTYPE removeHubTab(DWORD hubId, DWORD tabId) override;
    HRESULT STDMETHODCALLTYPE HubReserved5(DWORD, DWORD, DWORD) override;
    HRESULT STDMETHODCALLTYPE selectHubTab(DWORD hubId, DWORD tabId, BOOL focus,
                                           bool ignoreIfHubActive) override;
    HRESULT STDMETHODCALLTYPE setTabReady(DWORD hubId, DWORD tabId) override;
    HRESULT STDMETHODCALLTYPE setHubTabBadge(DWORD hubId, DWORD tabId, INT count) override;
    HRESULT STDMETHODCALLTYPE setHubTabText(DWORD hubId, DWORD tabId, BSTR text) override;
    HRESULT STDMETHODCALLTYPE setHubTabIcon(DWORD hubId, DWORD tabId, BSTR hint, BSTR iconAddress,
                                            UINT pictureId, HINSTANCE pictureModule) override;
    HRESULT STDMETHODCALLTYPE sendHubTabMessage(DWORD hubId, DWORD tabId, BSTR accessibleText) override;
    HRESULT STDMETHODCALLTYPE placeHubContent(DWORD hubId, HWND window) override;
    HRESULT STDMETHODCALLTYPE setTrayStatus(DWORD hubId, BSTR toolTip, INT presenceStatus) override;
    HRESULT STDMETHODCALLTYPE showHubWindow(DWORD hubId, INT mode) override;
    HRESULT STDMETHODCALLTYPE addBadgeToTaskbarIcon(DWORD hubId, INT number, UINT panelId, DWORD) override;
    HRESULT STDMETHODCALLTYPE removeBadgeFromTaskbarIcon(DWORD hubId) override;
    HRESULT STDMETHODCALLTYPE flashTaskbarIcon(DWORD hubId) override;
    HRESULT STDMETHODCALLTYPE suspendAutoLogout(DWORD hubId, BSTR reason, bool suspend) override;

    // IQuelvoShellMenu
    HRESULT STDMETHODCALLTYPE addMenu(DWORD menuId, BSTR menuName, DWORD itemId, BSTR commandName, BSTR label,
                                      BOOL checked, BOOL enabled, BSTR subMenuName, BSTR groupName,
                                      DWORD extra) override;
    HRESULT STDMETHODCALLTYPE addMenuItems(DWORD menuId, BSTR menuName, BSTR firstText, BSTR secondText,
                                           BOOL firstFlag, BOOL secondFlag,
                                           std::shared_ptr<MenuItemsStruct> items, BSTR subMenuName,
                                           BSTR groupName, DWORD extra) override;
    HRESULT STDMETHODCALLTYPE updateMenuItem(DWORD menuId, DWORD itemId, BSTR text, BOOL checked,
                                             BOOL enabled) override;
    HRESULT STDMETHODCALLTYPE ShellMenuReserved6(DWORD, DWORD, DWORD) override;
    HRESULT STDMETHODCALLTYPE updateMenuItemState(DWORD menuId, DWORD itemId, BOOL checked,
                                                  BOOL enabled) override;
    HRESULT STDMETHODCALLTYPE removeMenuItem(DWORD menuId, DWORD itemId) override;

    // IQuelvoShellMenuEvents
    HRESULT STDMETHODCALLTYPE onMenuLoaded(DWORD menuId, BSTR menuName, Payload payload) override;
    HRESULT STDMETHODCALLTYPE onMenuOpening(DWORD menuId, BSTR menuName, Payload payload) override;
    HRESULT STDMETHODCALLTYPE onMenuClosed(DWORD menuId) override;
    HRESULT STDMETHODCALLTYPE onMenuUnloaded(DWORD menuId) override;
    HRESULT STDMETHODCALLTYPE onMenuCommand(DWORD commandId, DWORD value, Payload payload,
                                            BSTR originName) override;

    // IQuelvoStatusbar
    HRESULT STDMETHODCALLTYPE addStatusBarItem(DWORD hubId, DWORD paneId, DWORD, bool rightSide,
                                               DWORD priority) override;
    HRESULT STDMETHODCALLTYPE removeStatusBarItem(DWORD hubId, DWORD paneId) override;
    HRESULT STDMETHODCALLTYPE addStatusBarStatusItem(DWORD hubId, DWORD paneId, DWORD priority, BSTR text,
                                                     bool spinnerShown) override;
    HRESULT STDMETHODCALLTYPE removeStatusBarStatusItem(DWORD hubId, DWORD paneId) override;

    // IQuelvoSearchAreaEvents
    HRESULT STDMETHODCALLTYPE SearchAreaReserved3(DWORD, Payload) override;
    HRESULT STDMETHODCALLTYPE forwardSearchAreaEvent(DWORD areaId, Payload payload) override;
    HRESULT STDMETHODCALLTYPE onSearchboxFocus(DWORD areaId, bool focused) override;
    HRESULT STDMETHODCALLTYPE onSearchboxOverlayDisplayed(DWORD areaId, DWORD overlayFlag) override;
    HRESULT STDMETHODCALLTYPE SearchAreaReserved7(DWORD) override;
    HRESULT STDMETHODCALLTYPE SearchAreaReserved8(DWORD, DWORD) override;
    HRESULT STDMETHODCALLTYPE SearchAreaReserved9(DWORD, Payload) override;
    HRESULT STDMETHODCALLTYPE SearchAreaReserved10(DWORD, Payload) override;
    HRESULT STDMETHODCALLTYPE SearchAreaReserved11(DWORD, DWORD, DWORD) override;
    HRESULT STDMETHODCALLTYPE SearchAreaReserved12(DWORD) override;
    HRESULT STDMETHODCALLTYPE SearchAreaReserved13(DWORD, DWORD, Payload) override;
    HRESULT STDMETHODCALLTYPE SearchAreaReserved14(DWORD, Payload) override;
    HRESULT STDMETHODCALLTYPE focusDockSearchBox(DWORD areaId, Payload payload) override;
    HRESULT STDMETHODCALLTYPE onDockSearchboxFocusChanged(DWORD areaId, bool focused) override;
    HRESULT STDMETHODCALLTYPE setDockSearchFocus() override;
    HRESULT STDMETHODCALLTYPE clearDockSearchFocus() override;
    HRESULT STDMETHODCALLTYPE SearchAreaReserved19(DWORD, DWORD, DWORD) override;

    // IDockToolbarHandler
    void OnDockButtonPressed(INT tabId) override;
    void OnDockRestoreHub() override;

    // IQuelvoToolbar
    HRESULT STDMETHODCALLTYPE addToolbarItem(DWORD, DWORD, DWORD, DWORD, DWORD, BSTR firstText, DWORD, DWORD,
                                             DWORD, DWORD, BSTR secondText, DWORD, DWORD, Payload payload,
                                             DWORD, DWORD) override;
    HRESULT STDMETHODCALLTYPE ToolbarReserved4(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                                               Payload) override;
    HRESULT STDMETHODCALLTYPE ToolbarReserved5(DWORD, DWORD, DWORD, DWORD) override;
    HRESULT STDMETHODCALLTYPE ToolbarReserved6(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) override;
    HRESULT STDMETHODCALLTYPE ToolbarReserved7(DWORD, DWORD, DWORD, DWORD) override;
    HRESULT STDMETHODCALLTYPE ToolbarReserved8(DWORD, DWORD) override;
    HRESULT STDMETHODCALLTYPE ToolbarReserved9(DWORD, DWORD, DWORD) override;
    HRESULT STDMETHODCALLTYPE ToolbarReserved10(DWORD, DWORD, DWORD) override;
    HRESULT STDMETHODCALLTYPE ToolbarReserved11(DWORD, DWORD, DWORD, DWORD, DWORD) override;
    HRESULT STDMETHODCALLTYPE ToolbarReserved12(DWORD, DWORD) override;

    // IQuelvoLogin
    HRESULT STDMETHODCALLTYPE renewSSOSession() override;

    // IHubPluginLifecycle
    void OnWaitingForNetwork() override;
    void RestoreHubWindow() override;
    void OnCredentialsRequired() override;
    void EnableResetMenuItem() override;
    void OnLoginSuccess() override;

    // IQuelvoResetEvent
    HRESULT STDMETHODCALLTYPE onResetRequested() override;

    // IHubWindowPlugin
    void OnTaskbarButtonCreated() override;
    // The switch to the hub view, posted by the hub window after sign-in: runs when the
    // product mode is "phone_mode", or once signed in with the tabs ready.
    void switchPluginToHubView() override;
    // Shows the docked window at its position, when it exists.
    void DisplayDockedWindow() override;
    // The message-box broker, whose answers come back through the object; empty before
    // start-up made it.
    std::shared_ptr<IBambi> MessageBoxBroker() const override;

private:
    using ConfigValuePtr = std::shared_ptr<QarnUnified::ConfigValue>;

    // lanterra_startup.cpp
    void StartAutomation();
    void LoadLayoutResource();
    void ObtainServiceFactory();
    void RegisterPowerMonitor();
    HVEXAWND showUI();
    void RegisterCommands();
    void SubscribeAnalyticsSettings();
    void ReleaseAnalyticsListeners();
    void BuildLifecycle(HVEXAWND signInFrame);
    void StartLifecycle();
    void LogMissingLifecycleInputs();
    int HubWindowDpi() const;
    void SubscribeTheme();

    // lanterra_handshake.cpp
    void RegisterDiagnosticsFolders();
    void NotifyMenuLoaded(bool hubMenu);
    void notifyLogin();
    void notifyConsumersHubPluginReady();
    void RegisterHubSearchArea(BSTR name, BSTR prompt);
    void CreateDockWindow();
    void RegisterDockSearchArea(BSTR name, BSTR prompt);
    void DestroyDockWindow();
    void RegisterLogoutListener();
    void UnregisterLogoutListener();
    // Ends the four subscriptions of a signed-in period (telephony status, telephony
    // device, secure phone, number-to-URI), in that order.
    void EndSignedInSubscriptions();
    void SwapMainIcon();
    void onIsSoftphoneSecurePhoneChanged();
    void HideHubWindowForUnload();
    void UnregisterPowerMonitor();
    void DestroyHubWindow();

    // lanterra_events.cpp
    bool ProcessHubEvent(BSTR name, LONG value1, LONG value2);
    bool ProcessSignInEvent(BSTR name);
    void OnSystemShutDown();
    void OnSystemLoginFailed();
    void OnLoginAttempted();
    void ShowCancelBrowserItem(bool shown);
    void OnSearchBoxFocusReport(DWORD searchBoxId, bool focused);
    void PopulateHubSearchBox(const Payload& context);
    void FocusSearchBoxUsingDock();
    void FocusHubSearchBox();
    bool HasValidHubWindow() const;
    bool HasValidDockWindow() const;

    // lanterra_lifecycle.cpp
    void OnStartFailure();
    static std::wstring LocalizedText(UINT id, const std::vector<std::wstring>& arguments = {});
    void ShowStartupFailure();
    void PassAccountTextToRuntime();
    void SendLoginAnalytics();

    // lanterra_hub.cpp
    void switchWindowMode();
    void RebuildHubScreen();
    void StartPrtListener();
    void ApplyVideoBackground(QarnUnified::TelephonyService& telephony);
    void ApplyThemeSkin();
    void SetSearchBoxPromptText(bool isRoomChatTabShow);
    BSTR GetSearchPromptText();
    void onSwitchRoomChatTab(bool show);
    void ApplyNumberToUriSetting();
    void OnTelephonyServiceConnectionStatusChanged();
    void WatchSecurePhoneSetting();
    // lanterra_hubtabs.cpp, lanterra_hubbadge.cpp, lanterra_hostinterfaces.cpp
    // The hub screen when it exists: the hub window is a window and holds a hub screen
    // that has a window; otherwise empty.
    std::shared_ptr<IHubScreenView> ExistingHubScreen() const;
    // The tab's record in the hub screen's rail, when the rail holds it.
    TabEntry* FindTab(const std::shared_ptr<IHubScreenView>& hubScreen, DWORD tabId) const;
    // The dock's hub button follows the badge total.
    void UpdateDockHubButton(INT total);
    // Draws the total on the task-bar button unless it was the last drawn there; it counts
    // as drawn only once the overlay was set.
    void DrawTaskbarBadge(INT total);
    // Draws the total onto icon 233 and sets it as the task-bar button's overlay; whether
    // the overlay was set.
    bool SetTaskbarOverlay(INT total);

    // The client's telephony device, or none.
    std::shared_ptr<QarnUnified::TelephonyDevice> TelephonyDevice() const;
    // A callable for a framework notifier that runs `member` on the UI thread while this
    // object exists.
    std::function<void()> MakeWeakCallback(void (CLanterra::*member)());

    std::atomic<ULONG> m_references{0};
    IPluginRuntime* m_runtime = nullptr;                   // not counted
    IServiceFactoryProvider* m_serviceProvider = nullptr;  // not owned
    DWORD m_hubId = 0;
    DWORD m_hubSearchAreaId = 0;
    DWORD m_dockSearchAreaId = 0;
    com::ComPtr<IMessageBoxHost> m_messageBoxHost;
    com::ComPtr<IHubHost> m_hubHost;
    com::ComPtr<ISearchAreaHost> m_searchAreaHost;
    std::shared_ptr<IPrtListener> m_prtListener;
    std::shared_ptr<CHubWindow> m_hubWindow;
    std::shared_ptr<IDockWindow> m_dockWindow;
    QarnUnified::ServiceFactory* m_serviceFactory = nullptr;  // not owned
    std::shared_ptr<ILogoutListener> m_logoutListener;
    std::shared_ptr<PowerMonitorHandler> m_powerMonitor;
    std::shared_ptr<ILifecycleController> m_lifecycleController;
    std::shared_ptr<LifecycleControllerAdapter> m_lifecycleAdapter;
    std::shared_ptr<Bambi> m_bambiController;
    bool m_startFailed = false;
    bool m_started = false;
    bool m_signedIn = false;
    bool m_tabsReady = true;
    INT m_dockBadgeNumber = 0;
    PanelBadgeCounts m_panelBadgeCounts;
    std::string m_searchPrompt;
    std::set<DWORD> m_focusedSearchBoxes;
    std::shared_ptr<ConfigChangeListener> m_analyticsUrlListener;
    std::shared_ptr<ConfigChangeListener> m_analyticsListSizeListener;
    std::shared_ptr<ConfigChangeListener> m_prtSettingListener;
    SubscriptionHolder m_numberToUriSubscription;
    std::shared_ptr<IImpServicesSetter> m_impServicesSetter;
    SubscriptionHolder m_telephonyStatusSubscription;
    SubscriptionHolder m_telephonyDeviceSubscription;
    SubscriptionHolder m_securePhoneSubscription;
    SubscriptionHolder m_themeSubscription;
    // The UI-automation instances were given the runtime (automation mode): unload
    // stops them, joining the listener's thread, before the hub window goes.
    bool m_automationInstances = false;
    std::shared_ptr<IPluginObjectFactory> m_objects;
    // Held weakly by the steps this object posts to the UI queue; goes with the object.
    const std::shared_ptr<CLanterra> m_self{this, [](CLanterra*) {
                                            }};
};
