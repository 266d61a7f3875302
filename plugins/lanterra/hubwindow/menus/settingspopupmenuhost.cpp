#include "hubwindow/menus/settingspopupmenuhost.h"

// The settings pop-up reports nothing to a handler: the hub window announces its
// opening and closing itself.
SettingsPopupMenuHost::SettingsPopupMenuHost(DWORD menuId, const wchar_t* menuName)
    : m_host(menuId, menuName, nullptr) {}

UINT SettingsPopupMenuHost::Show(HMENU menu, HWND owner, int x, int y) {
    return m_host.ShowPopup_menu_v2(menu, owner, x, y, 0);
}

void SettingsPopupMenuHost::DrawItem(WPARAM wParam, LPARAM lParam) { m_host.DrawItem(wParam, lParam); }

void SettingsPopupMenuHost::MeasureItem(WPARAM wParam, LPARAM lParam) { m_host.Measure(wParam, lParam); }

bool SettingsPopupMenuHost::ProcessMenuChar(WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return m_host.ProcessMenuChar(wParam, lParam, result);
}
