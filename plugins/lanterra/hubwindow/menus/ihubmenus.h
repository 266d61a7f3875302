#pragma once
// The hub window's menus and the commands behind them: the model of the two shell menus
// (the sign-in menu and the hub menu) with the hub window's settings pop-up, the menu
// items that follow the configuration, and the handlers of the menu commands and of the
// private messages that open dialogs. Made by the hub window when its caption is set up;
// the hub window forwards to it, and the plug-in object hands it what the host brings
// for the two menus. The dock, tab-label, options and sign-out commands are the hub
// window's own.

#include <memory>
#include <string>

#include "dialogs/ichangepassworddialog.h"
#include "host/menuitemsstruct.h"
#include "hubwindow/menus/iownerdrawnmenuhost.h"
#include "win32/types.h"

class IHubMenus {
public:
    virtual ~IHubMenus() = default;

    // --- The menu model and the settings pop-up ----------------------------------------
    // The id the host runtime gave the hub menu ("HubWindowMenu").
    virtual DWORD GetHubMenuId() const = 0;
    // The sign-in menu's id and the two menus' names, as the host knows them.
    virtual DWORD GetSignInMenuId() const = 0;
    virtual std::wstring GetSignInMenuName() const = 0;
    virtual std::wstring GetHubMenuName() const = 0;
    // Whether the host has loaded the shell menus.
    virtual bool AreShellMenusLoaded() const = 0;
    // Inserts a string item with that label and id at that position of the model's hub
    // pop-up menu; false while there is no such menu.
    virtual bool InsertHubPopupItem(UINT position, UINT commandId, const std::wstring& label) = 0;
    // Every menu host of the model checks its items again (at sign-out).
    virtual void VerifyMenuItems() = 0;
    // Shows the sign-in or the hub menu as the settings pop-up at a screen point.
    virtual void ShowSettingsMenu(POINT screenPoint) = 0;
    // 250 ms after a pop-up of the settings menu opened: highlights its first item.
    virtual void OnSettingMenuInit(HMENU menu) = 0;
    // The settings pop-up's owner-drawn menu, while it exists.
    virtual std::shared_ptr<IOwnerDrawnMenuHost> GetSettingsMenuHost() = 0;

    // --- What the host brings for the two menus (through the plug-in object) -----------
    // An item of a named sub-menu, added or updated; the sub-menu appears with its first.
    virtual void AddMenu(DWORD menuId, DWORD itemId, const wchar_t* subMenuName, const wchar_t* commandName,
                         const wchar_t* label, bool checked, bool enabled, const wchar_t* groupName,
                         DWORD extra) = 0;
    // A sub-menu item with a list of items, for a sub-menu that has items already.
    virtual void AddMenuItems(DWORD menuId, const wchar_t* subMenuName, const wchar_t* groupName,
                              const wchar_t* label, const wchar_t* commandName,
                              const std::shared_ptr<MenuItemsStruct>& items, DWORD extra, bool enabled,
                              bool checked) = 0;
    // An item's text (null: kept) and states; the menu id may name both menus (0xFFFFFFFF).
    virtual void RefreshItem(DWORD menuId, DWORD itemId, const wchar_t* text, bool enabled, bool checked) = 0;
    virtual void RemoveMenuItem(DWORD menuId, DWORD itemId) = 0;
    // The host loaded one of the two menus: the hub window contributes its items to it.
    virtual void HandleLocalMenuLoadedEvent(DWORD menuId, const wchar_t* menuName) = 0;

    // The Reset item of the sign-in menu: contributed when the menus are loaded,
    // otherwise kept pending with its enabled state.
    virtual void UpdateResetMenuItem(bool enabled) = 0;
    // The cancel-browser item waits for the menus to load (true) or no longer (false).
    virtual void SetCancelBrowserItemPending(bool pending) = 0;
    // The detailed-logging item of the hub menu, while the user may change the level.
    virtual void AddEnableDetailedLogging() = 0;

    // --- Menu commands and the private messages ----------------------------------------
    virtual void OnChangePassword() = 0;
    virtual void OnCreateProblemReport(UINT trigger) = 0;
    // Opens the about box; nothing while one is open.
    virtual void ShowAboutDialog() = 0;
    // The colour theme changed: an open about box builds its legal page again.
    virtual void ApplyAboutDialogTheme() = 0;
    virtual void OnSendUsageDataToKorvath() = 0;
    virtual void OnRefreshConfiguraion() = 0;
    virtual void OnOpenKorvathQuelvoHelp() = 0;

    // --- What follows the configuration and the framework ------------------------------
    virtual void OnVbgError() = 0;
    virtual void OnDockedWindowConfigChanged() = 0;
    virtual void OnDockedWindowPositionConfigChanged() = 0;
    virtual void OnScreenReaderConfigChanged() = 0;
    virtual void onSendDataToKorvathConfigChanged() = 0;
    virtual void onEnableKorvathQuelvoHelpChanged() = 0;
    virtual void OnEnablePrtChanged() = 0;

    // Gives the password-change dialog the keyboard focus; false when there is none.
    virtual bool FocusChangePasswordDialog() = 0;
    // The password-change dialog held now; empty when none is.
    virtual std::shared_ptr<IChangePasswordDialog> GetChangePasswordDialog() const = 0;

    // --- Teardown ------------------------------------------------------------------------
    // Closes the about box when one is open.
    virtual void DestroyAboutDialog() = 0;
    virtual void DestroyChangePasswordDialog() = 0;
    // The menu model and the about box go with the window.
    virtual void DestroyOwnedWindows() = 0;
};
