#pragma once
// HubMenus, the hub window's menus: it owns the model of the two shell menus and the
// settings pop-up, contributes the hub window's own items to the host's menus as the
// configuration says, and runs the handlers of the menu commands (problem report with
// the log flush, help page, password change, about box, the blur-background
// suggestion, the configuration refresh). Made by the hub window while its window is
// created; it holds the window weakly and reads from it what the window keeps.
//
// The class is defined over several files, one per concern:
//   hubmenus.cpp            construction, the model and what the host brings for it,
//                           contributions to the host's menus, teardown
//   hubmenus_items.cpp      the items that follow the menu loads and the configuration
//   hubmenus_settings.cpp   the settings pop-up, the menu hosts' notices and the
//                           dispatch of a chosen id
//   hubmenus_commands.cpp   the handlers of the menu commands
//
// Threads: everything runs on the UI thread. The logger service's flush answer and the
// about box's closing reach it through the dispatch helper, holding it weakly.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "com/comptr.h"
#include "dialogs/iaboutdialog.h"
#include "dialogs/ichangepassworddialog.h"
#include "host/hubhost.h"
#include "host/pluginruntime.h"
#include "host/quelvoplugin.h"
#include "host/quelvoshellmenu.h"
#include "host/quelvoshellmenuevents.h"
#include "hubwindow/menus/hubmenucommands.h"
#include "hubwindow/menus/hubmenumodel.h"
#include "hubwindow/menus/ihubmenus.h"
#include "hubwindow/menus/ihubmenusowner.h"
#include "hubwindow/menus/settingspopupmenuhost.h"
#include "pluginutils/imenucommandhandler.h"
#include "qarn/configvalue.h"
#include "qarn/servicefactory.h"

class HubMenus final : public IHubMenus,
                       public IMenuCommandHandler,
                       public std::enable_shared_from_this<HubMenus> {
public:
    // Where the last problem report came from.
    enum ProblemReportSource : int {
        NoReport = 0,
        MenuCommand = 1,
        ReportProblemMessage = 3,
        TelephonyReportProblemMessage = 4
    };

    // Reads what it needs of the window (its runtime, plug-in object, services, host
    // interfaces, handles and menu commands) and builds the two pop-up menus with two new
    // ids from the runtime (the hub menu's first).
    explicit HubMenus(std::weak_ptr<IHubMenusOwner> window);
    ~HubMenus() override;
    HubMenus(const HubMenus&) = delete;
    HubMenus& operator=(const HubMenus&) = delete;

    // --- IHubMenus ----------------------------------------------------------------------
    DWORD GetHubMenuId() const override;
    DWORD GetSignInMenuId() const override;
    std::wstring GetSignInMenuName() const override { return HubMenuModel::kSignInMenuName; }
    std::wstring GetHubMenuName() const override { return HubMenuModel::kHubMenuName; }
    bool AreShellMenusLoaded() const override { return m_menusLoaded; }
    bool InsertHubPopupItem(UINT position, UINT commandId, const std::wstring& label) override;
    void VerifyMenuItems() override;
    void ShowSettingsMenu(POINT screenPoint) override;
    void OnSettingMenuInit(HMENU menu) override;
    std::shared_ptr<IOwnerDrawnMenuHost> GetSettingsMenuHost() override { return m_settingsHost; }

    void AddMenu(DWORD menuId, DWORD itemId, const wchar_t* subMenuName, const wchar_t* commandName,
                 const wchar_t* label, bool checked, bool enabled, const wchar_t* groupName,
                 DWORD extra) override;
    void AddMenuItems(DWORD menuId, const wchar_t* subMenuName, const wchar_t* groupName,
                      const wchar_t* label, const wchar_t* commandName,
                      const std::shared_ptr<MenuItemsStruct>& items, DWORD extra, bool enabled,
                      bool checked) override;
    void RefreshItem(DWORD menuId, DWORD itemId, const wchar_t* text, bool enabled, bool checked) override;
    void RemoveMenuItem(DWORD menuId, DWORD itemId) override;
    void HandleLocalMenuLoadedEvent(DWORD menuId, const wchar_t* menuName) override;

    void UpdateResetMenuItem(bool enabled) override;
    void SetCancelBrowserItemPending(bool pending) override { m_cancelPending = pending; }
    void AddEnableDetailedLogging() override;

    void OnChangePassword() override;
    void OnCreateProblemReport(UINT trigger) override;
    void ShowAboutDialog() override;
    void ApplyAboutDialogTheme() override;
    void OnSendUsageDataToKorvath() override;
    void OnRefreshConfiguraion() override;
    void OnOpenKorvathQuelvoHelp() override;

    void OnVbgError() override;
    void OnDockedWindowConfigChanged() override;
    void OnDockedWindowPositionConfigChanged() override;
    void OnScreenReaderConfigChanged() override;
    void onSendDataToKorvathConfigChanged() override;
    void onEnableKorvathQuelvoHelpChanged() override;
    void OnEnablePrtChanged() override;

    bool FocusChangePasswordDialog() override;
    std::shared_ptr<IChangePasswordDialog> GetChangePasswordDialog() const override {
        return m_changePasswordDialog;
    }
    void DestroyAboutDialog() override;
    void DestroyChangePasswordDialog() override;
    void DestroyOwnedWindows() override;

    // --- IMenuCommandHandler (the menu hosts of the model) -------------------------------
    void OnMenuHostCommandContext(UINT itemId, DWORD value) override;
    void OnMenuHostCommand(DWORD menuId, const wchar_t* menuName,
                           std::shared_ptr<QuelvoSelectionContextStruct> context) override;
    void OnMenuHostNotify(DWORD menuId, DWORD value) override;
    void OnLogMessage(const wchar_t* text) override;

    // The logger service's answer to the problem report's flush, on the UI thread.
    void OnFlushCompleted(bool succeeded);
    // The about box of that number closed.
    void OnAsyncDialogClosed(unsigned dialogNumber);

    ProblemReportSource LastProblemReportSource() const { return m_problemReportSource; }

private:
    // hubmenus.cpp
    void Contribute(DWORD menuId, const std::wstring& menuName, HubMenuCommand command, bool checked,
                    bool enabled);
    void ContributeToSignInMenu(HubMenuCommand command, bool checked, bool enabled);
    void ContributeToHubMenu(HubMenuCommand command, bool checked, bool enabled);
    void Remove(DWORD menuId, HubMenuCommand command);
    void UpdateHubMenuItem(HubMenuCommand command, bool checked, bool enabled);
    std::shared_ptr<QarnUnified::ConfigValue> ConfigValue(const wchar_t* key) const;
    bool IsTrue(const wchar_t* key) const;
    bool IsEmpty(const wchar_t* key) const;
    bool IsDefined(const wchar_t* key) const;
    void SetConfigValue(const wchar_t* key, const wchar_t* value) const;
    bool IsTeamMessagingMode() const;
    HWND ContentPanelWindow() const;
    std::wstring LocalizedText(UINT stringId) const;

    // hubmenus_items.cpp
    struct ItemPair {
        HubMenuCommand signInItem;
        HubMenuCommand hubItem;
        const char* method;
        const wchar_t* addedText;
        const wchar_t* removedText;
    };
    void ShowItemPair(bool shown, const ItemPair& pair);
    void ContributeUsageDataItems(DWORD menuId, const std::wstring& menuName);
    void ContributeDockPositions(DWORD menuId, const std::wstring& menuName);
    bool IsUsageDataAllowed() const;
    bool IsUsageDataChecked() const;
    void addReportProblemMenu(bool enable);
    void addKorvathQuelvoHelpMenu(bool enable);
    void ShowRefreshConfigNotification();

    // hubmenus_settings.cpp
    bool IsSignedIn() const;
    void runMenuCommand(UINT commandId, bool signedIn);
    void LogMenuCommand(UINT commandId);
    void HighlightFirstItem();

    // hubmenus_commands.cpp
    void FlushSHPLog();
    void SignalProblemReportTool();
    void OpenVideoOptions();

    std::weak_ptr<IHubMenusOwner> m_window;
    IPluginRuntime* m_runtime = nullptr;                      // not owned
    IQuelvoPlugin* m_hostPlugin = nullptr;                    // not owned
    QarnUnified::ServiceFactory* m_serviceFactory = nullptr;  // not owned
    com::ComPtr<IQuelvoShellMenu> m_shellMenu;
    com::ComPtr<IQuelvoShellMenuEvents> m_shellMenuEvents;
    com::ComPtr<IHubHost> m_hubHost;
    HWND m_hWnd = nullptr;
    HVEXAWND m_vexaWindow = nullptr;
    DWORD m_hubId = 0;
    std::array<HubMenuCommandEntry, kHubMenuCommandCount> m_commands;
    std::unique_ptr<HubMenuModel> m_model;

    // The menus as the host loaded them.
    bool m_menusLoaded = false;
    DWORD m_loadedSignInMenuId = 0;
    DWORD m_loadedHubMenuId = 0;
    bool m_resetPending = false;
    bool m_resetEnabled = false;
    bool m_cancelPending = false;

    // The settings pop-up: its owner-drawn host, the pop-up open now and the separator
    // each pop-up got the first time it was shown.
    std::shared_ptr<SettingsPopupMenuHost> m_settingsHost;
    HMENU m_openPopup = nullptr;
    bool m_signInSeparator = false;
    bool m_hubSeparator = false;
    std::shared_ptr<QuelvoSelectionContextStruct> m_selectionContext;

    ProblemReportSource m_problemReportSource = NoReport;
    std::shared_ptr<IAboutDialog> m_aboutDialog;
    // Numbers the about boxes, so that the closing of one let go already never takes
    // the next.
    unsigned m_aboutDialogNumber = 0;
    std::shared_ptr<IChangePasswordDialog> m_changePasswordDialog;
};
