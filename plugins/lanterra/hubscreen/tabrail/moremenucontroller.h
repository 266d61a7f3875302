#pragma once
// The "More" menu of the tab rail: a pop-up menu of the tabs that stand behind the "More"
// button, centred on it. Each entry shows the tab's text (shortened, moremenutext.h) and a
// small bitmap on its left with the tab's badge number and, for the selected tab, a tick
// (or the menu's own check mark when the process is aware of each monitor's DPI).
// Choosing an entry selects its tab through the panel. The menu is made anew for every
// showing; the command ids are the entries' places, so that any tab id can be chosen.

#include <memory>
#include <string>
#include <vector>

#include "com/comptr.h"
#include "oq/vexapic.h"
#include "pluginutils/popupmenuhost.h"
#include "win32/types.h"

class TabButtonItem;
class TabPanel;

class MoreMenuController {
public:
    MoreMenuController(std::weak_ptr<TabPanel> panel, HWND ownerWindow);
    ~MoreMenuController();
    MoreMenuController(const MoreMenuController&) = delete;
    MoreMenuController& operator=(const MoreMenuController&) = delete;

    // Shows the menu of these hidden tabs (rail order) at the screen point and selects
    // the tab chosen; nothing is selected when the menu is dismissed, the tab has gone
    // meanwhile or the panel has.
    void ShowMenu(const std::vector<TabButtonItem*>& items, POINT point);
    // The menu empty again: the entries' bitmaps deleted, a new pop-up menu.
    void Reset();
    // Inserts an entry; false for no menu or id 0.
    static bool InsertItem(HMENU menu, UINT position, UINT id, const std::wstring& text, HBITMAP bitmap,
                           bool checked);
    // A new bitmap: the tick area at the left (with the tick when asked), a gap of 7, the
    // badge with the count for a count above 0 (as a plain number, "150" too); the rest
    // left transparent.
    HBITMAP DrawItemBitmaps(bool tick, INT count) const;
    std::wstring GetItemText(const std::wstring& text) const;
    // x pulled into the nearest monitor's work area when the point lies on no monitor.
    static LONG ClampToWorkArea(LONG x, LONG y);

    DWORD GetLastChosenTabId() const { return m_lastChosenTabId; }

private:
    void DeleteMenu();
    UINT Show(POINT point);
    // Blends the picture resource, made at `imageSize`, `size` large at the bitmap's top left.
    void BlendPicture(HDC target, const wchar_t* resource, SIZE imageSize, SIZE size) const;

    com::ComPtr<OQ::IVexaPic> m_badgePicture;
    com::ComPtr<OQ::IVexaPic> m_tickPicture;
    HMENU m_menu = nullptr;
    HWND m_ownerWindow;
    HFONT m_font = nullptr;
    std::weak_ptr<TabPanel> m_panel;
    std::shared_ptr<PopupMenuHost> m_popupHost;
    DWORD m_lastChosenTabId = 0;
};
