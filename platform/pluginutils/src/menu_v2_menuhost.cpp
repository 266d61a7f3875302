/*
 * Shows a popup menu built from a list of items and returns the chosen command, along with whether
 * the click fell on the item's delete image. show_menu fills a native menu, then keeps its handle
 * and the items in members while TrackPopupMenuEx runs its message loop. During that time
 * draw_item, measure and process_menuchar answer the owner window's menu messages; before and
 * after it they return false. Each menu shown is also added to OwnerDrawnMenuRecords.
 */
#include "pluginutils/menu_v2/menuhost.h"

#include "menutext.h"
#include "ownerdrawnmenurecords.h"
#include "pluginutils/menu_v2/textitem.h"
#include "win32/menu.h"
#include "win32/messages.h"
#include "win32/muldiv.h"

namespace menu_v2 {
namespace {

constexpr int kDefaultDpi = 96;

void Insert(HMENU menu, UINT position, const MenuItem& item) {
    // A named string, since dwTypeData takes a writable pointer that has to stay valid until the
    // insert returns.
    std::wstring label = item.label();
    MENUITEMINFOW info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA | MIIM_STRING;
    info.fType = (item.is_separator() ? MFT_SEPARATOR : MFT_STRING) | (item.owner_drawn ? MFT_OWNERDRAW : 0);
    info.wID = item.command_id;
    // Counting from 1 leaves 0 to mean "no item" in ShownItem.
    info.dwItemData = position + 1;  // the item's place in the host's list, from 1
    info.dwTypeData = label.data();
    info.cch = static_cast<UINT>(label.size());
    InsertMenuItemW(menu, position, TRUE, &info);
}

// A click at or right of the delete image's margin of a custom status.
bool OnDeleteImage(const MenuItem& item, const POPUPMENUCHOICE& choice, int margin) {
    const auto* text = dynamic_cast<const TextItem*>(&item);
    // The margin is already in screen pixels: a margin of 180 at 144 dpi is 270, so with the
    // item's left edge at 100 the image begins at x = 370. A keyboard choice never counts.
    return text != nullptr && text->custom && choice.byMouse != FALSE &&
           choice.ptClick.x >= choice.rcItem.left + margin;
}

}  // namespace

MenuHost::MenuHost(HWND owner) : m_owner(owner) {}

void MenuHost::set_style(const Style& style) { m_style = style; }

void MenuHost::set_dpi(int dpi) { m_dpi = dpi; }

// Item sizes are given for 96 dpi; at 144 dpi a width of 200 becomes 300.
int MenuHost::toScreen(int value) const { return MulDiv(value, m_dpi, kDefaultDpi); }

MenuChoice MenuHost::show_menu(POINT point, const std::vector<std::shared_ptr<MenuItem>>& items, UINT flags) {
    const HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Insert(menu, static_cast<UINT>(i), *items[i]);
    }
    // Set before tracking starts, because the measure and draw messages arrive while
    // TrackPopupMenuEx is still running. The copied list also keeps the items alive until then.
    m_menu = menu;
    m_items = items;
    MenuChoice result;
    result.command_id = static_cast<UINT>(
        TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | flags, point.x, point.y, m_owner, nullptr));
    POPUPMENUCHOICE choice;
    // A command of 0 means that nothing was chosen. The position is checked against the list
    // before it is used as an index.
    if (result.command_id != 0 && GetPopupMenuChoice(&choice) != FALSE && choice.position >= 0 &&
        static_cast<std::size_t>(choice.position) < items.size()) {
        const MenuItem& chosen = *items[static_cast<std::size_t>(choice.position)];
        const auto* text = dynamic_cast<const TextItem*>(&chosen);
        result.on_delete_image = OnDeleteImage(
            chosen, choice, toScreen(text != nullptr ? text->delete_image_horisontal_margin : 0));
    }
    // Sizes are recorded in screen pixels; an item without a picture gets picture id 0 and an
    // empty file name.
    pluginutils::sim::OwnerDrawnMenu record{
        m_owner, point, m_dpi, {}, result.command_id, result.on_delete_image};
    for (const auto& item : items) {
        const auto* text = dynamic_cast<const TextItem*>(item.get());
        const bool pictured = text != nullptr && text->normal_image;
        record.items.push_back(pluginutils::sim::OwnerDrawnMenuItem{
            item->command_id, item->is_separator(), item->label(),
            pictured ? text->normal_image->GetPictureId() : 0u, text != nullptr && text->custom,
            toScreen(item->width), toScreen(item->height()),
            pictured ? std::wstring(text->normal_image->GetFileName()) : std::wstring()});
    }
    pluginutils::OwnerDrawnMenuRecords::instance().add(std::move(record));
    // From here the message handlers decline, so none of them works with a destroyed menu.
    m_menu = nullptr;
    m_items.clear();
    DestroyMenu(menu);
    return result;
}

bool MenuHost::draw_item(WPARAM /*wParam*/, LPARAM lParam) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // For a menu item, hwndItem carries the menu handle, hence the cast. The result only says
    // whether the item is in the menu now showing; nothing is painted here.
    return item != nullptr && m_menu != nullptr && item->CtlType == ODT_MENU &&
           reinterpret_cast<HMENU>(item->hwndItem) == m_menu && ShownItem(item->itemData) != nullptr;
}

bool MenuHost::measure(WPARAM /*wParam*/, LPARAM lParam) {
    auto* measured = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (measured == nullptr || measured->CtlType != ODT_MENU) {
        return false;
    }
    const MenuItem* item = ShownItem(measured->itemData);
    // WM_MEASUREITEM brings no menu handle, so the command id is compared as well, to turn away
    // another menu's item with the same data value.
    if (item == nullptr || item->command_id != measured->itemID) {
        return false;
    }
    measured->itemWidth = static_cast<UINT>(toScreen(item->width));
    measured->itemHeight = static_cast<UINT>(toScreen(item->height()));
    return true;
}

bool MenuHost::process_menuchar(WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (m_menu == nullptr || reinterpret_cast<HMENU>(lParam) != m_menu) {
        return false;
    }
    std::vector<std::wstring> labels;
    for (const auto& item : m_items) {
        // Separators are listed too, so that an index in the labels is also a position in the
        // menu.
        labels.push_back(item->label());
    }
    const auto position = pluginutils::MnemonicPosition(labels, static_cast<wchar_t>(LOWORD(wParam)));
    if (!position) {
        return false;
    }
    result = pluginutils::ExecuteItem(*position);
    return true;
}

const MenuItem* MenuHost::ShownItem(ULONG_PTR data) const {
    if (m_menu == nullptr || data == 0 || data > m_items.size()) {
        return nullptr;
    }
    return m_items[data - 1].get();
}

}  // namespace menu_v2
