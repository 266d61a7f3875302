#pragma once
// Menus: pop-up menus and the menus that are inserted into them as sub-menus, their
// items (texts, separators, owner-drawn items, sub-menus) with ids, states and item
// data, and showing a pop-up menu with TrackPopupMenu(Ex).
//
// A menu holds its items in order; an item is found by position, or by command (its
// id), in which case the menu's sub-menus are searched too, depth first, as on the
// original platform. A menu owns the sub-menus inserted into it: DestroyMenu and
// DeleteMenu destroy them with it, RemoveMenu leaves them alive. Texts are copied.
//
// Showing a menu runs the menu's own loop, as on the original platform: the call
// returns when the menu closes. The owner window gets WM_ENTERMENULOOP, WM_INITMENUPOPUP,
// WM_MEASUREITEM for each owner-drawn item, then, when the menu closes, WM_UNINITMENUPOPUP
// and WM_EXITMENULOOP. While it is open, posted messages and due timers run (the
// simulated user's script decides how long it stays open, what happens meanwhile and
// what is chosen: win32/menusim.h). Items are not painted: no WM_DRAWITEM is sent.

#include "win32/types.h"

// AppendMenuW, InsertMenuW, CheckMenuItem, EnableMenuItem, RemoveMenu, DeleteMenu.
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_OWNERDRAW = 0x0100;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_DEFAULT = 0x1000;

// MENUITEMINFOW.fMask: which fields a call reads or writes.
inline constexpr UINT MIIM_STATE = 0x0001;
inline constexpr UINT MIIM_ID = 0x0002;
inline constexpr UINT MIIM_SUBMENU = 0x0004;
inline constexpr UINT MIIM_CHECKMARKS = 0x0008;
inline constexpr UINT MIIM_TYPE = 0x0010;  // the type and, for a text item, the text
inline constexpr UINT MIIM_DATA = 0x0020;
inline constexpr UINT MIIM_STRING = 0x0040;
inline constexpr UINT MIIM_BITMAP = 0x0080;
inline constexpr UINT MIIM_FTYPE = 0x0100;

// MENUITEMINFOW.fType.
inline constexpr UINT MFT_STRING = 0x0000;
inline constexpr UINT MFT_BITMAP = 0x0004;
inline constexpr UINT MFT_MENUBARBREAK = 0x0020;
inline constexpr UINT MFT_MENUBREAK = 0x0040;
inline constexpr UINT MFT_OWNERDRAW = 0x0100;
inline constexpr UINT MFT_RADIOCHECK = 0x0200;
inline constexpr UINT MFT_SEPARATOR = 0x0800;
inline constexpr UINT MFT_RIGHTORDER = 0x2000;
inline constexpr UINT MFT_RIGHTJUSTIFY = 0x4000;

// MENUITEMINFOW.fState. MFS_HILITE is the item the user's selection rests on.
inline constexpr UINT MFS_ENABLED = 0x0000;
inline constexpr UINT MFS_UNCHECKED = 0x0000;
inline constexpr UINT MFS_UNHILITE = 0x0000;
inline constexpr UINT MFS_GRAYED = 0x0003;
inline constexpr UINT MFS_DISABLED = 0x0003;
inline constexpr UINT MFS_CHECKED = 0x0008;
inline constexpr UINT MFS_HILITE = 0x0080;
inline constexpr UINT MFS_DEFAULT = 0x1000;

// TrackPopupMenu(Ex): where the menu lies around the point, and what the call returns.
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// The record of InsertMenuItemW, GetMenuItemInfoW and SetMenuItemInfoW. cbSize must be
// 48, the documented size of the original platform.
struct MENUITEMINFOW {
    UINT cbSize = 48;
    UINT fMask = 0;
    UINT fType = 0;
    UINT fState = 0;
    UINT wID = 0;
    HMENU hSubMenu = nullptr;
    HBITMAP hbmpChecked = nullptr;
    HBITMAP hbmpUnchecked = nullptr;
    ULONG_PTR dwItemData = 0;
    LPWSTR dwTypeData = nullptr;  // the text; GetMenuItemInfoW copies into it
    UINT cch = 0;                 // the text's length; for GetMenuItemInfoW the buffer's size
    HBITMAP hbmpItem = nullptr;
};

// TrackPopupMenuEx's optional rectangle that the menu must not cover (cbSize 20).
struct TPMPARAMS {
    UINT cbSize = 20;
    RECT rcExclude;
};

// Not part of the original API: how the last pop-up menu shown on the calling thread
// closed. On the original platform an owner-drawn menu that reacts to where in an item
// the user clicked watches the menu's mouse messages itself (a message hook); the
// stand-in has no hooks into its menus, and gives this instead.
struct POPUPMENUCHOICE {
    HMENU hMenu = nullptr;  // the menu shown (a sub-menu when the item lies in one)
    UINT wID = 0;           // the item chosen; 0 when the menu was dismissed
    int position = -1;      // the item's position in hMenu; -1 when dismissed
    BOOL byMouse = FALSE;   // chosen with a click (FALSE: with the keyboard, or dismissed)
    POINT ptClick;          // where the click landed (screen coordinates)
    RECT rcItem;            // where the item lay (screen coordinates)
};

extern "C" {
// A new empty menu, for a menu bar or to insert as a sub-menu, and a new empty pop-up
// menu. Menus are UI-thread objects.
HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and the sub-menus it holds. FALSE for a handle that is no menu.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// Appends or inserts an item: MF_STRING (the text; null or empty: an item without
// text), MF_SEPARATOR, MF_OWNERDRAW (the text pointer is kept as the item data), or
// MF_POPUP (`id` is the sub-menu, which the menu then owns), with MF_GRAYED,
// MF_DISABLED and MF_CHECKED for the state. InsertMenuW inserts before the item at
// `position` (MF_BYPOSITION; at or past the end: appended) or before the item of that
// id (MF_BYCOMMAND). FALSE for a handle that is no menu or a missing item.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text);
BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCWSTR text);
// Inserts the item that the record describes before the item at `item` (by position;
// at or past the end: appended) or before the item of that id. The fields the mask
// names are taken: MIIM_FTYPE (or MIIM_TYPE), MIIM_STRING (the text's first `cch`
// characters, or up to its terminator when `cch` is 0), MIIM_STATE, MIIM_ID,
// MIIM_SUBMENU, MIIM_DATA, MIIM_BITMAP (the item's bitmap, which the menu shows and
// never deletes); MIIM_CHECKMARKS is accepted and not kept.
// FALSE for a record whose cbSize is not 48.
BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);
// Reads the fields the mask names. MIIM_STRING copies the text into dwTypeData (at most
// cch - 1 characters and a terminator) and sets cch to the text's length; with a null
// dwTypeData it only sets cch.
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info);
// Changes the fields the mask names.
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);
// The number of items, or -1 for a handle that is no menu.
int GetMenuItemCount(HMENU menu);
// The id of the item at the position; 0xFFFFFFFF for a sub-menu item or no item.
UINT GetMenuItemID(HMENU menu, int position);
// The sub-menu of the item at the position, or null.
HMENU GetSubMenu(HMENU menu, int position);
// Set the item's checked or enabled state (MF_BYCOMMAND or MF_BYPOSITION with
// MF_CHECKED/MF_UNCHECKED, MF_ENABLED/MF_GRAYED/MF_DISABLED); they return the state
// the item had (MF_CHECKED or MF_UNCHECKED; MF_ENABLED, MF_GRAYED or MF_DISABLED), or
// 0xFFFFFFFF (-1 for EnableMenuItem) when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Take the item out of the menu; DeleteMenu also destroys its sub-menu, RemoveMenu
// leaves it to the caller.
BOOL RemoveMenu(HMENU menu, UINT item, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);

// Shows the pop-up menu at (x, y) (screen coordinates; the TPM_ alignment flags say
// which corner or side lies there) for the owner window and returns when it closes.
// With TPM_RETURNCMD the result is the id of the item chosen (0: dismissed); without
// it the result is whether an item was chosen, and the owner is posted WM_COMMAND with
// the id. FALSE, showing nothing, for a handle that is no menu, an owner that is no
// window, or while another menu is open. Recorded.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* ignored);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params);

// Not part of the original API (see POPUPMENUCHOICE). FALSE while no menu has closed on
// the calling thread yet.
BOOL GetPopupMenuChoice(POPUPMENUCHOICE* choice);
}
