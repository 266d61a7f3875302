#pragma once
// A menu host: drives the items of one menu (a sub-menu of a shell menu) for its owner.
// The owner names each item by its own item id; the host gives it a command id from the
// host's range, keeps its label, enabled and checked states, orders the items by their
// group position (lower first, in the order they came within a group, a separator
// between two groups) and puts them into the menu, which it then owns the items of.
// When a command of the range is fed to the host (after the menu closed), it reports
// the item's id and value to its owner's IMenuCommandHandler.
//
// An owner-drawn host makes its items owner-drawn and measures them (7 pixels per
// character of the label, ampersands left out, plus 40, and 22 high, at 96 dpi). Items
// are not painted here.

#include <memory>
#include <string>
#include <vector>

#include "host/menuitemsstruct.h"
#include "host/pluginruntime.h"
#include "pluginutils/imenucommandhandler.h"
#include "win32/menu.h"
#include "win32/types.h"

class MenuHost {
public:
    // `menu`: the menu whose items the host drives; `ownerDrawn`: whether it draws them;
    // `firstCommandId` to `lastCommandId`: the command ids it may hand out; `handler`:
    // its owner (may be null); `destroyMenu`: whether it destroys `menu` when it goes.
    MenuHost(HMENU menu, bool ownerDrawn, DWORD menuId, const wchar_t* menuName, UINT firstCommandId,
             UINT lastCommandId, IMenuCommandHandler* handler, bool destroyMenu);
    virtual ~MenuHost();
    MenuHost(const MenuHost&) = delete;
    MenuHost& operator=(const MenuHost&) = delete;

    // Adds the item, or updates the label, command name, value, group and states of the
    // item of that id. False when the range has no free command id left (logged).
    bool AddUpdateMenuItem(UINT itemId, const wchar_t* label, const wchar_t* commandName, DWORD extra,
                           UINT groupPosition, bool enabled, bool checked);
    // Adds a sub-menu item named by its command name, holding the list's items in their
    // order (each with a command id of the range), or updates the one of that command
    // name: its label, states and the list. False when the range has no free ids left.
    bool AddUpdateMenuItems(const wchar_t* label, const wchar_t* commandName,
                            const std::shared_ptr<MenuItemsStruct>& items, DWORD extra, UINT groupPosition,
                            bool enabled, bool checked);
    // The item of that id (also inside a sub-menu item) gets the text (null: it keeps
    // its label) and the states. False when the host holds no such item.
    bool RefreshItem(UINT itemId, const wchar_t* text, bool enabled, bool checked);
    // Takes the item of that id out (also from inside a sub-menu item); false when the
    // host holds none.
    bool RemoveMenuItem(UINT itemId);
    // A command chosen from the menu: when it is the command id of one of the host's
    // items, the owner hears of the item (OnMenuHostCommandContext) and the answer is true.
    bool FeedMenuCommandEvent(UINT commandId);
    // Makes the menu hold exactly the host's items again, undoing what others changed
    // in it; each time it had to, it logs at level 3 through the runtime.
    void VerifyMenuItems(IPluginRuntime* runtime);

    // WM_MENUCHAR (lParam: the menu): when the menu is the host's and an item's label
    // has the character as its mnemonic (case ignored), `result` makes the system run
    // the first such item (MNC_EXECUTE with its position) and the answer is true.
    bool ProcessMenuChar(WPARAM wParam, LPARAM lParam, LRESULT& result);
    // WM_DRAWITEM and WM_MEASUREITEM: true for an owner-drawn item of the host's.
    bool DrawItem(WPARAM wParam, LPARAM lParam);
    bool Measure(WPARAM wParam, LPARAM lParam);

    HMENU GetMenu() const { return m_menu; }
    DWORD GetMenuId() const { return m_menuId; }
    const std::wstring& GetMenuName() const { return m_menuName; }

protected:
    // A host of a pop-up menu given only when it is shown (PopupMenuHost).
    MenuHost(DWORD menuId, const wchar_t* menuName, IMenuCommandHandler* handler);

    void SetMenu(HMENU menu) { m_menu = menu; }
    IMenuCommandHandler* Handler() const { return m_handler; }
    // The DPI the host measures at (96 here).
    virtual UINT MeasureDpi() const;
    // Whether the command id is one of the items the host measures now.
    virtual bool MeasuresCommand(UINT commandId) const;
    // The label of the item of that command id in the host's menus.
    std::wstring LabelOf(UINT commandId) const;

private:
    struct Entry {
        UINT itemId = 0;
        UINT commandId = 0;
        std::wstring label;
        std::wstring commandName;
        DWORD extra = 0;
        UINT group = 0;
        bool enabled = true;
        bool checked = false;
        HMENU subMenu = nullptr;  // a sub-menu item, which holds `children`
        std::vector<Entry> children;
    };

    Entry* FindItem(UINT itemId);
    const Entry* FindCommand(UINT commandId) const;
    Entry* FindSubMenu(const std::wstring& commandName);
    // The lowest `count` command ids of the range that no item holds; false (logged)
    // when there are not so many.
    bool TakeCommandIds(std::size_t count, std::vector<UINT>& ids) const;
    void Rebuild();
    void Fill(HMENU menu, const std::vector<Entry>& entries) const;
    bool MenuMatches() const;
    void Log(const std::wstring& text) const;

    HMENU m_menu = nullptr;
    bool m_ownerDrawn = false;
    DWORD m_menuId = 0;
    std::wstring m_menuName;
    UINT m_firstCommandId = 0;
    UINT m_lastCommandId = 0;
    IMenuCommandHandler* m_handler = nullptr;
    bool m_destroyMenu = false;
    std::vector<Entry> m_entries;
};
