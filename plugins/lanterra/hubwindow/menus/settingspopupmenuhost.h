#pragma once
// The settings pop-up's owner-drawn menu host, as the hub window's owner-drawn menu
// messages reach it: the plug-in utility library's pop-up menu host behind the hub
// window's menu-host interface.

#include "hubwindow/menus/iownerdrawnmenuhost.h"
#include "pluginutils/popupmenuhost.h"

class SettingsPopupMenuHost final : public IOwnerDrawnMenuHost {
public:
    SettingsPopupMenuHost(DWORD menuId, const wchar_t* menuName);

    // Shows the menu at (x, y) for the owner window; the command id chosen, 0 when
    // dismissed.
    UINT Show(HMENU menu, HWND owner, int x, int y);

    void DrawItem(WPARAM wParam, LPARAM lParam) override;
    void MeasureItem(WPARAM wParam, LPARAM lParam) override;
    bool ProcessMenuChar(WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    PopupMenuHost m_host;
};
