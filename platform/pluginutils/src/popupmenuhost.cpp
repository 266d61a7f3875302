/*
 * Shows a caller's menu as an owner-drawn popup and then gives its items their old types back.
 * While TrackPopupMenuEx runs, the base host's Measure and DrawItem call the two overrides here,
 * which depend on the menu, m_owner and m_showing; all three are therefore set before tracking
 * begins.
 */
#include "pluginutils/popupmenuhost.h"

#include <vector>

#include "win32/dpi.h"

namespace {

// Makes each item owner-drawn and gives back the types they had.
std::vector<UINT> MakeOwnerDrawn(HMENU menu) {
    std::vector<UINT> types;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        MENUITEMINFOW info;
        info.fMask = MIIM_FTYPE;
        GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
        types.push_back(info.fType);
        // Added to the existing bits, so a separator remains a separator.
        info.fType |= MFT_OWNERDRAW;
        SetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    }
    return types;
}

// Types are matched by position, so the items must not be moved, added or removed since
// MakeOwnerDrawn.
void RestoreTypes(HMENU menu, const std::vector<UINT>& types) {
    for (std::size_t position = 0; position < types.size(); ++position) {
        MENUITEMINFOW info;
        info.fMask = MIIM_FTYPE;
        info.fType = types[position];
        SetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    }
}

}  // namespace

PopupMenuHost::PopupMenuHost(DWORD menuId, const wchar_t* menuName, IMenuCommandHandler* handler)
    : MenuHost(menuId, menuName, handler) {}

UINT PopupMenuHost::ShowPopup_menu_v2(HMENU menu, HWND owner, int x, int y, UINT flags) {
    if (Handler() != nullptr) {
        // Comes before the types are read, so items the handler adds to the menu now become
        // owner-drawn too.
        Handler()->OnMenuHostCommand(GetMenuId(), GetMenuName().c_str(),
                                     std::make_shared<QuelvoSelectionContextStruct>());
    }
    SetMenu(menu);
    m_owner = owner;
    m_showing = true;
    const std::vector<UINT> types = MakeOwnerDrawn(menu);
    const auto chosen = static_cast<UINT>(TrackPopupMenuEx(
        menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | flags, x, y, owner, nullptr));
    RestoreTypes(menu, types);
    m_showing = false;
    if (Handler() != nullptr) {
        Handler()->OnMenuHostNotify(GetMenuId(), 0);
    }
    return chosen;
}

UINT PopupMenuHost::MeasureDpi() const { return GetDpiForWindow(m_owner); }

bool PopupMenuHost::MeasuresCommand(UINT commandId) const {
    // The menu handle stays set after the popup closes; m_showing keeps it from being used then.
    if (!m_showing || commandId == 0) {
        return false;
    }
    MENUITEMINFOW info;
    info.fMask = MIIM_ID;
    return GetMenuItemInfoW(GetMenu(), commandId, FALSE, &info) != FALSE;
}
