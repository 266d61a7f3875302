/*
 * Builds the pop-up menu from the hidden tab buttons, runs it and turns the chosen command id back
 * into a tab. ShowMenu resets the menu, draws a bitmap for each usable tab, inserts the entries
 * and blocks in Show until the user chooses or dismisses. The inserted bitmaps belong to this
 * class and last until the next Reset or the destructor, which delete them before the menu itself.
 * Whether the process is aware of each monitor's DPI decides both how the tick is shown and which
 * call displays the menu.
 */
#include "hubscreen/tabrail/moremenucontroller.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

#include "common/pluginmodule.h"
#include "hubscreen/tabrail/moremenutext.h"
#include "hubscreen/tabrail/tabbuttonitem.h"
#include "hubscreen/tabrail/tabpanel.h"
#include "oq/vexaapp.h"
#include "oq/vexaappext.h"
#include "oq/vexabuttont.h"
#include "oq/vexaimage.h"
#include "oq/vexalocalizationhelper.h"
#include "quelvoutils/systemutils.h"
#include "text/displayhelpers.h"
#include "win32/gdi.h"
#include "win32/icon.h"
#include "win32/menu.h"
#include "win32/monitor.h"

namespace {

constexpr UINT kBadgePicture = 20248;
constexpr UINT kTickPicture = 20180;
constexpr UINT kCustomTabString = 221;
constexpr UINT kPictureDpi = 96;
constexpr int kGap = 7;
constexpr int kBadgeOffset = 5;
constexpr UINT kCountFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOFULLWIDTHCHARBREAK;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr const wchar_t* kPictureType = L"vexapic";
constexpr const wchar_t* kBadgeResource = L"HUB_NOTIFICATIONBADGE.PNG";
constexpr const wchar_t* kTickResource = L"DROPDOWN-TICK.PNG";

// A picture that could not be had counts as 0 by 0, so the layout still works without it.
SIZE SizeOf(const com::ComPtr<OQ::IVexaPic>& picture) { return picture ? picture->GetSize() : SIZE{0, 0}; }

SIZE ScaledTo(SIZE size, int dpi) {
    return SIZE{ScaleForDpi(static_cast<float>(size.cx), static_cast<float>(dpi)),
                ScaleForDpi(static_cast<float>(size.cy), static_cast<float>(dpi))};
}

HFONT MakeCountFont() {
    LOGFONTW font;
    // A negative height asks for the height of the characters themselves, not of the whole cell
    // with its leading.
    font.lfHeight = -11;
    font.lfWeight = FW_BOLD;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = NONANTIALIASED_QUALITY;
    std::wcsncpy(font.lfFaceName, L"Segoe UI", std::size(font.lfFaceName) - 1);
    return CreateFontIndirectW(&font);
}

// Destroying a menu does not delete the bitmaps set on its items, so they are collected here while
// the menu can still be asked for them.
void DeleteItemBitmaps(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        MENUITEMINFOW info;
        info.fMask = MIIM_BITMAP;
        if (GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info) != FALSE && info.hbmpItem != nullptr) {
            DeleteObject(info.hbmpItem);
        }
    }
}

}  // namespace

MoreMenuController::MoreMenuController(std::weak_ptr<TabPanel> panel, HWND ownerWindow)
    : m_badgePicture(OQ::CVexaApp::GetCurrentSession()->GetVexaPicture(PluginModule::Instance(), kBadgePicture,
                                                                        kPictureDpi)),
      m_tickPicture(OQ::CVexaApp::GetCurrentSession()->GetVexaPicture(PluginModule::Instance(), kTickPicture,
                                                                       kPictureDpi)),
      m_ownerWindow(ownerWindow),
      m_font(MakeCountFont()),
      m_panel(std::move(panel)) {}

MoreMenuController::~MoreMenuController() {
    DeleteMenu();
    DeleteObject(m_font);
}

void MoreMenuController::DeleteMenu() {
    // Before the first showing the handle is null, which IsMenu refuses, so nothing is deleted
    // then.
    if (IsMenu(m_menu) == FALSE) {
        return;
    }
    // This has to come before DestroyMenu, after which the items and their bitmap handles can no
    // longer be reached.
    DeleteItemBitmaps(m_menu);
    DestroyMenu(m_menu);
    m_menu = nullptr;
}

void MoreMenuController::Reset() {
    DeleteMenu();
    m_menu = CreatePopupMenu();
}

// The entries' command ids are their places (1 on), mapped back to the tabs' ids once a
// choice is made: the tab is then looked up anew, since the menu's own loop may have
// changed the rail meanwhile.
void MoreMenuController::ShowMenu(const std::vector<TabButtonItem*>& items, POINT point) {
    // Frees what the previous showing left behind; the menu is not torn down when a showing ends.
    Reset();
    const bool perMonitorDpi = quelvoutils::SystemUtils::isPerMonitorDPI();
    std::vector<DWORD> tabIds;
    for (TabButtonItem* item : items) {
        const TabEntry* entry = item != nullptr ? item->GetEntry() : nullptr;
        // Entries without a tab or with tab id 0 are left out, and they use up no place.
        if (entry == nullptr || entry->m_tabId == 0) {
            continue;
        }
        const bool selected = entry->m_tabId == m_lastChosenTabId ||
                              OQ::CVexaButtonT(item->GetWindow()).GetCheck() == BST_CHECKED;
        // The tick is drawn into the bitmap only when the process is not per-monitor DPI aware;
        // otherwise InsertItem sets the menu's own check mark, so a selected tab never gets both.
        const HBITMAP bitmap = DrawItemBitmaps(selected && !perMonitorDpi, entry->m_badgeCount);
        // The place is the number of entries inserted so far, which keeps the ids in step with
        // tabIds. For tabs 40, 0, 55 the second is skipped, 55 gets place 1 and id 2, and a choice
        // of 2 reads tabIds[1], which is 55.
        const auto place = static_cast<UINT>(tabIds.size());
        if (!InsertItem(m_menu, place, place + 1, GetItemText(item->GetText()), bitmap, selected && perMonitorDpi)) {
            // The menu did not take the bitmap, so DeleteItemBitmaps would not find it later.
            // Since the tab id is not stored either, the next entry reuses this place.
            DeleteObject(bitmap);
            continue;
        }
        tabIds.push_back(entry->m_tabId);
    }
    const UINT chosen = Show(point);
    // Ids start at 1 because 0 is the answer for a dismissed menu.
    if (chosen == 0 || chosen > tabIds.size()) {
        return;
    }
    const DWORD tabId = tabIds[chosen - 1];
    // The panel is locked only now, after the menu's loop, since it may have gone while the menu
    // was open; the button pointers in `items` are not used again for the same reason.
    const std::shared_ptr<TabPanel> panel = m_panel.lock();
    TabEntry* entry = panel ? panel->FindTab(tabId) : nullptr;
    if (entry == nullptr || entry->m_button == nullptr) {
        return;
    }
    panel->SetTabChecked(static_cast<TabButtonItem*>(entry->m_button), true);
    m_lastChosenTabId = tabId;
}

UINT MoreMenuController::Show(POINT point) {
    m_popupHost = std::make_shared<PopupMenuHost>(0, L"", nullptr);
    if (quelvoutils::SystemUtils::isPerMonitorDPI()) {
        const UINT chosen = m_popupHost->ShowPopup_menu_v2(m_menu, m_ownerWindow, point.x, point.y, 0);
        m_popupHost.reset();
        return chosen;
    }
    // TPM_RETURNCMD makes the result the chosen id instead of a mere success flag, and
    // TPM_NONOTIFY keeps the menu from sending notices to the owner window.
    return static_cast<UINT>(TrackPopupMenu(m_menu, TPM_RETURNCMD | TPM_NONOTIFY, ClampToWorkArea(point.x, point.y),
                                            point.y, 0, m_ownerWindow, nullptr));
}

bool MoreMenuController::InsertItem(HMENU menu, UINT position, UINT id, const std::wstring& text, HBITMAP bitmap,
                                    bool checked) {
    // Id 0 is refused because choosing such an entry would look like a dismissal.
    if (IsMenu(menu) == FALSE || id == 0) {
        return false;
    }
    // The structure wants a pointer to writable text, so it gets a copy of its own.
    std::wstring copy = text;
    MENUITEMINFOW info;
    info.fMask = MIIM_STATE | MIIM_ID | MIIM_FTYPE | MIIM_STRING | MIIM_BITMAP;
    info.fType = MFT_BITMAP;
    info.fState = checked ? MFS_CHECKED : 0;
    info.wID = id;
    info.dwTypeData = copy.data();
    info.hbmpItem = bitmap;
    // TRUE makes `position` a place in the menu; with FALSE it would be read as a command id.
    return InsertMenuItemW(menu, position, TRUE, &info) != FALSE;
}

std::wstring MoreMenuController::GetItemText(const std::wstring& text) const {
    return MoreMenuEntryText(text, VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), kCustomTabString));
}

// The tick at the left, the badge after a gap; the bitmap starts transparent, so that
// nothing but what is drawn shows.
HBITMAP MoreMenuController::DrawItemBitmaps(bool tick, INT count) const {
    // With a tick of 16 by 16 and a badge of 20 by 18, the bitmap is 16 + 7 + 20 = 43 wide and 18
    // high. The badge starts at 16 + 5 = 21 and ends before 41, which leaves two empty columns at
    // the right.
    const SIZE badge = SizeOf(m_badgePicture);
    const SIZE tickSize = SizeOf(m_tickPicture);
    const int height = std::max(badge.cy, tickSize.cy);
    const int width = tickSize.cx + kGap + badge.cx;
    const int found = OQ::CVexaAppExt::GetDpiForWindow(m_ownerWindow);
    // A DPI of 0 means that none was found for the window, and 96 stands in.
    const int dpi = found != 0 ? found : static_cast<int>(kPictureDpi);
    const HVEXASTREAM stream =
        OQ::CVexaApp::GetCurrentSession()->OpenResourceStream(PluginModule::Instance(), kBadgeResource, kPictureType);
    const HVEXAIMAGE image = ImageCreateFromStream(stream, ScaledTo(badge, dpi), 0);
    const HDC imageDc = CreateCompatibleDC(nullptr);
    const HGDIOBJ imageBefore = SelectObject(imageDc, ImageGetBitmap(image));
    // The bitmap is made to match imageDc, which already holds the picture's bitmap. A fresh
    // memory DC holds a monochrome one, and a bitmap made to match that would have no colours.
    const HBITMAP bitmap = CreateCompatibleBitmap(imageDc, width, height);
    const HDC itemDc = CreateCompatibleDC(nullptr);
    const HGDIOBJ itemBefore = SelectObject(itemDc, bitmap);
    PatBlt(itemDc, 0, 0, width, height, BLACKNESS);
    if (count > 0) {
        const int top = (height - badge.cy) / 2;
        // The constant alpha of 255 changes nothing, so the picture's own alpha alone decides how
        // it blends.
        AlphaBlend(itemDc, tickSize.cx + kBadgeOffset, top, badge.cx, badge.cy, imageDc, 0, 0, badge.cx, badge.cy,
                   BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
        const HGDIOBJ fontBefore = SelectObject(itemDc, m_font);
        // Without this the text background would be painted over the badge.
        SetBkMode(itemDc, TRANSPARENT);
        SetTextColor(itemDc, kWhite);
        const std::wstring number = std::to_wstring(count);
        RECT area{tickSize.cx + kBadgeOffset, top, tickSize.cx + kBadgeOffset + badge.cx, top + badge.cy};
        DrawTextW(itemDc, number.c_str(), -1, &area, kCountFormat);
        // The count font is shared by every entry and outlives this DC, so it is taken out again
        // before the DC goes.
        SelectObject(itemDc, fontBefore);
    }
    if (tick) {
        BlendPicture(itemDc, kTickResource, ScaledTo(tickSize, dpi), tickSize);
    }
    // The bitmap has to leave the DC before it is handed out, since a bitmap can be selected into
    // only one DC at a time.
    SelectObject(itemDc, itemBefore);
    DeleteDC(itemDc);
    // The picture's bitmap is likewise released from its DC before ImageRelease gives up the
    // image.
    SelectObject(imageDc, imageBefore);
    DeleteDC(imageDc);
    ImageRelease(image);
    StreamRelease(stream);
    // The caller owns the bitmap until a menu entry takes it.
    return bitmap;
}

void MoreMenuController::BlendPicture(HDC target, const wchar_t* resource, SIZE imageSize, SIZE size) const {
    const HVEXASTREAM stream =
        OQ::CVexaApp::GetCurrentSession()->OpenResourceStream(PluginModule::Instance(), resource, kPictureType);
    const HVEXAIMAGE image = ImageCreateFromStream(stream, imageSize, 0);
    const HDC imageDc = CreateCompatibleDC(nullptr);
    const HGDIOBJ before = SelectObject(imageDc, ImageGetBitmap(image));
    AlphaBlend(target, 0, 0, size.cx, size.cy, imageDc, 0, 0, size.cx, size.cy,
               BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
    // The image's bitmap is deselected first, then DC, image and stream are released in the
    // reverse order of their making.
    SelectObject(imageDc, before);
    DeleteDC(imageDc);
    ImageRelease(image);
    StreamRelease(stream);
}

LONG MoreMenuController::ClampToWorkArea(LONG x, LONG y) {
    const POINT point{x, y};
    // A point on any monitor keeps its x, even outside that monitor's work area.
    if (MonitorFromPoint(point, MONITOR_DEFAULTTONULL) != nullptr) {
        return x;
    }
    MONITORINFO info;
    const HMONITOR nearest = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
    if (nearest == nullptr || GetMonitorInfoW(nearest, &info) == FALSE) {
        return x;
    }
    // With a nearest work area from 0 to 1920, an x of -50 becomes 0 and 2000 becomes 1920. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow.
    return std::clamp(x, info.rcWork.left, std::max(info.rcWork.left, info.rcWork.right));
}
