#pragma once
// The host of a pop-up menu that its owner builds itself (the settings menu): it shows
// the menu drawn by the host at the owner window's DPI (its items owner-drawn while it
// is shown) and gives back the command chosen. Its owner hears the menu open and close
// when it gave a handler.

#include "pluginutils/menuhost.h"

class PopupMenuHost final : public MenuHost {
public:
    PopupMenuHost(DWORD menuId, const wchar_t* menuName, IMenuCommandHandler* handler);

    // Shows the menu with its upper-left corner at (x, y) (screen coordinates) for the
    // owner window, plus the TPM_ flags given, and returns the command id chosen, 0
    // when the menu was dismissed. The menu's items are owner-drawn while it is open
    // and get their types back afterwards.
    UINT ShowPopup_menu_v2(HMENU menu, HWND owner, int x, int y, UINT flags);

protected:
    UINT MeasureDpi() const override;
    bool MeasuresCommand(UINT commandId) const override;

private:
    HWND m_owner = nullptr;
    bool m_showing = false;
};
