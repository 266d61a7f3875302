#pragma once
// The model of the hub window's two shell menus: the sign-in menu ("LoginWindowMenu")
// and the hub menu ("HubWindowMenu"), each a pop-up menu that the settings button shows,
// with up to five named sub-menus below them. A sub-menu goes into its pop-up only when
// its first item arrives; a menu host of the plug-in utility library then drives its
// items (command ids from the sub-menu's range, states, groups) and reports chosen
// items to the command handler. The model only makes, finds and places the sub-menus
// and hands item operations to their menu hosts. UI thread only.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "host/menuitemsstruct.h"
#include "host/pluginruntime.h"
#include "hubwindow/menus/shellmenudefinition.h"
#include "pluginutils/imenucommandhandler.h"
#include "pluginutils/menuhost.h"
#include "win32/menu.h"

// One sub-menu: the pop-up it goes into and the description of its item there.
struct ShellMenuRecord {
    static constexpr std::size_t kLabelCapacity = 32;  // 31 characters and the terminator

    HMENU parent = nullptr;
    MENUITEMINFOW item;
    std::array<wchar_t, kLabelCapacity> label{};
    UINT firstCommandId = 0;
    UINT lastCommandId = 0;
    bool inserted = false;  // the sub-menu is in its pop-up, which destroys it
};

class HubMenuModel {
public:
    static constexpr const wchar_t* kSignInMenuName = L"LoginWindowMenu";
    static constexpr const wchar_t* kHubMenuName = L"HubWindowMenu";
    // A refresh with this menu id reaches the items of both menus.
    static constexpr DWORD kAllMenus = 0xFFFFFFFF;

    // Makes the two pop-ups with their fixed items ("Exit"; "&Sign out" and "Exit") and
    // the records of their sub-menus, labelled from the module's string table.
    HubMenuModel(HINSTANCE module, DWORD hubMenuId, DWORD signInMenuId, IMenuCommandHandler* handler);
    // Deletes the menu hosts, then destroys both pop-ups with the sub-menus inside them
    // and the sub-menus that never went into one.
    ~HubMenuModel();
    HubMenuModel(const HubMenuModel&) = delete;
    HubMenuModel& operator=(const HubMenuModel&) = delete;

    std::shared_ptr<ShellMenuRecord> FindMenu(const std::wstring& name) const;
    // The menu host of the sub-menu, only for one of the two menus' ids; null otherwise.
    MenuHost* FindMenuHost(DWORD menuId, const wchar_t* name) const;
    bool IsShellMenuId(DWORD menuId) const { return menuId == m_signInMenuId || menuId == m_hubMenuId; }

    // Adds or updates the item in the named sub-menu; the sub-menu goes into its pop-up
    // and gets its menu host with its first item.
    void AddMenu(DWORD menuId, DWORD itemId, const wchar_t* subMenuName, const wchar_t* commandName,
                 const wchar_t* label, bool checked, bool enabled, const wchar_t* groupName, DWORD extra);
    // A sub-menu item holding a list of items, in a sub-menu that has its menu host
    // already; dropped otherwise.
    void AddMenuItems(DWORD menuId, const wchar_t* subMenuName, const wchar_t* groupName,
                      const wchar_t* label, const wchar_t* commandName,
                      const std::shared_ptr<MenuItemsStruct>& items, DWORD extra, bool enabled, bool checked);
    // The item's text (null: kept) and states in every menu host, for one of the two
    // menus' ids or kAllMenus.
    void RefreshItem(DWORD menuId, DWORD itemId, const wchar_t* text, bool enabled, bool checked);
    // Takes the item out of every menu host, for one of the two menus' ids.
    void RemoveMenuItem(DWORD menuId, DWORD itemId);
    // A chosen command id goes to every menu host, in name order; each takes its own.
    void FeedMenuCommand(UINT commandId);
    void VerifyMenuItems(IPluginRuntime* runtime);

    HMENU SignInPopup() const { return m_signInPopup; }
    HMENU HubPopup() const { return m_hubPopup; }
    DWORD SignInMenuId() const { return m_signInMenuId; }
    DWORD HubMenuId() const { return m_hubMenuId; }

private:
    void CreateMenuRecord(HINSTANCE module, HMENU parent, UINT index, const ShellMenuDefinition& row);
    // Inserts the sub-menu before the first item of its pop-up with a larger id.
    BOOL InsertMenuItem(const ShellMenuRecord& record);
    void DestroySubMenusOutsideThePopups();
    MenuHost* CreateMenuHost(DWORD menuId, const std::wstring& name);

    std::map<std::wstring, std::shared_ptr<ShellMenuRecord>> m_records;
    HMENU m_signInPopup = nullptr;
    HMENU m_hubPopup = nullptr;
    DWORD m_signInMenuId = 0;
    DWORD m_hubMenuId = 0;
    IMenuCommandHandler* m_handler = nullptr;  // not owned
    std::map<std::wstring, std::unique_ptr<MenuHost>> m_hosts;
};
