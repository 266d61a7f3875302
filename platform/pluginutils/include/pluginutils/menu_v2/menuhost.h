#pragma once
// The host of the owner-drawn menus of one window (the notification area's presence
// menu): it shows a menu made of menu_v2 items at a point, measures its items at the
// host's DPI and answers their mnemonics while it is open, and tells which item was
// chosen and whether the click landed on the item's delete image.

#include <memory>
#include <vector>

#include "pluginutils/menu_v2/menuitem.h"
#include "pluginutils/menu_v2/style.h"
#include "win32/types.h"

namespace menu_v2 {

// How an owner-drawn menu closed.
struct MenuChoice {
    UINT command_id = 0;  // 0: dismissed
    // The item was chosen with a click on its delete image (a custom status's right end,
    // from its delete image's margin on). Never true for a choice with the keyboard.
    bool on_delete_image = false;
};

class MenuHost {
public:
    // The host of the window's menus, at 96 dpi with the default style until told.
    explicit MenuHost(HWND owner);
    MenuHost(const MenuHost&) = delete;
    MenuHost& operator=(const MenuHost&) = delete;

    void set_style(const Style& style);
    const Style& style() const { return m_style; }
    void set_dpi(int dpi);
    int dpi() const { return m_dpi; }
    // A length at 96 dpi scaled to the host's DPI.
    int toScreen(int value) const;

    // Shows the items as a pop-up menu with its upper-left corner at the point (screen
    // coordinates), plus the TPM_ flags given, and returns when it closes.
    MenuChoice show_menu(POINT point, const std::vector<std::shared_ptr<MenuItem>>& items, UINT flags);

    // WM_DRAWITEM, WM_MEASUREITEM and WM_MENUCHAR of the window: true (and, for the
    // character, the result) for an item of the menu the host shows now.
    bool draw_item(WPARAM wParam, LPARAM lParam);
    bool measure(WPARAM wParam, LPARAM lParam);
    bool process_menuchar(WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    const MenuItem* ShownItem(ULONG_PTR data) const;

    HWND m_owner;
    Style m_style;
    int m_dpi = 96;
    HMENU m_menu = nullptr;  // while a menu is shown
    std::vector<std::shared_ptr<MenuItem>> m_items;
};

}  // namespace menu_v2
