// SimHost: the host interfaces that the hub window asks the runtime for (the host's
// shell menus and their events, the drawing of owner-drawn menus, the status area, the
// proximity panel and the notification centre). Each call is recorded and succeeds.

#include "callformat.h"
#include "host/menuitemsstruct.h"
#include "host/sim.h"

namespace host::sim {
namespace {

const char* BoolText(BOOL value) { return value != FALSE ? "true" : "false"; }

// "[40390 \"Top left\" false true, ...]": id, label, checked and enabled of each item.
std::string ItemsText(const std::shared_ptr<MenuItemsStruct>& items) {
    if (!items) {
        return "null";
    }
    std::string text = "[";
    for (const auto& item : items->items) {
        text += (text.size() > 1 ? ", " : "") + std::to_string(item->itemId) + " " +
                Quoted(item->label.Get()) + " " + (item->checked ? "true" : "false") + " " +
                (item->enabled ? "true" : "false");
    }
    return text + "]";
}

}  // namespace

// --- IQuelvoShellMenu ---------------------------------------------------------------

HRESULT SimHost::addMenu(DWORD menuId, BSTR menuName, DWORD itemId, BSTR commandName, BSTR label,
                         BOOL checked, BOOL enabled, BSTR subMenuName, BSTR groupName, DWORD extra) {
    record("IQuelvoShellMenu", "addMenu",
           Join(menuId, Quoted(menuName), itemId, Quoted(commandName), Quoted(label), BoolText(checked),
                BoolText(enabled), Quoted(subMenuName), Quoted(groupName), extra));
    return S_OK;
}

HRESULT SimHost::addMenuItems(DWORD menuId, BSTR menuName, BSTR firstText, BSTR secondText, BOOL firstFlag,
                              BOOL secondFlag, std::shared_ptr<MenuItemsStruct> items, BSTR subMenuName,
                              BSTR groupName, DWORD extra) {
    record("IQuelvoShellMenu", "addMenuItems",
           Join(menuId, Quoted(menuName), Quoted(firstText), Quoted(secondText), BoolText(firstFlag),
                BoolText(secondFlag), ItemsText(items), Quoted(subMenuName), Quoted(groupName), extra));
    return S_OK;
}

HRESULT SimHost::updateMenuItem(DWORD menuId, DWORD itemId, BSTR text, BOOL checked, BOOL enabled) {
    record("IQuelvoShellMenu", "updateMenuItem",
           Join(menuId, itemId, Quoted(text), BoolText(checked), BoolText(enabled)));
    return S_OK;
}

HRESULT SimHost::updateMenuItemState(DWORD menuId, DWORD itemId, BOOL checked, BOOL enabled) {
    record("IQuelvoShellMenu", "updateMenuItemState",
           Join(menuId, itemId, BoolText(checked), BoolText(enabled)));
    return S_OK;
}

HRESULT SimHost::removeMenuItem(DWORD menuId, DWORD itemId) {
    record("IQuelvoShellMenu", "removeMenuItem", Join(menuId, itemId));
    return S_OK;
}

// --- IQuelvoShellMenuEvents ---------------------------------------------------------

HRESULT SimHost::onMenuLoaded(DWORD menuId, BSTR menuName,
                              std::shared_ptr<QuelvoSelectionContextStruct> payload) {
    record("IQuelvoShellMenuEvents", "onMenuLoaded",
           Join(menuId, Quoted(menuName), payload ? "payload" : "null"));
    return S_OK;
}

HRESULT SimHost::onMenuOpening(DWORD menuId, BSTR menuName,
                               std::shared_ptr<QuelvoSelectionContextStruct> payload) {
    record("IQuelvoShellMenuEvents", "onMenuOpening",
           Join(menuId, Quoted(menuName), payload ? "payload" : "null"));
    return S_OK;
}

HRESULT SimHost::onMenuClosed(DWORD menuId) {
    record("IQuelvoShellMenuEvents", "onMenuClosed", std::to_string(menuId));
    return S_OK;
}

HRESULT SimHost::onMenuUnloaded(DWORD menuId) {
    record("IQuelvoShellMenuEvents", "onMenuUnloaded", std::to_string(menuId));
    return S_OK;
}

HRESULT SimHost::onMenuCommand(DWORD commandId, DWORD value,
                               std::shared_ptr<QuelvoSelectionContextStruct> payload, BSTR originName) {
    record("IQuelvoShellMenuEvents", "onMenuCommand",
           Join(commandId, value, payload ? "payload" : "null", Quoted(originName)));
    return S_OK;
}

// --- IMenuDrawHost ------------------------------------------------------------------

HRESULT SimHost::MeasureItem(WPARAM wParam, LPARAM) {
    record("IMenuDrawHost", "MeasureItem", std::to_string(wParam));
    return S_OK;
}

HRESULT SimHost::DrawItem(WPARAM wParam, LPARAM) {
    record("IMenuDrawHost", "DrawItem", std::to_string(wParam));
    return S_OK;
}

HRESULT SimHost::MenuChar(WPARAM wParam, LPARAM, LRESULT*, BOOL* handled) {
    record("IMenuDrawHost", "MenuChar", std::to_string(wParam));
    if (handled != nullptr) {
        *handled = FALSE;
    }
    return S_OK;
}

// --- IHubStatusAreaHost -------------------------------------------------------------

HRESULT SimHost::SetStatusAreaWindow(HWND window) {
    record("IHubStatusAreaHost", "SetStatusAreaWindow", Handle(window));
    return S_OK;
}

// --- IProximityHost -----------------------------------------------------------------

HRESULT SimHost::AddProximityStatusBar(DWORD id, HWND window, BSTR name) {
    record("IProximityHost", "AddProximityStatusBar", Join(id, Handle(window), Quoted(name)));
    return S_OK;
}

HRESULT SimHost::RemoveProximityStatusBar(DWORD id) {
    record("IProximityHost", "RemoveProximityStatusBar", std::to_string(id));
    return S_OK;
}

HRESULT SimHost::AddProximityNameStrip(DWORD id, HWND window, BSTR name) {
    record("IProximityHost", "AddProximityNameStrip", Join(id, Handle(window), Quoted(name)));
    return S_OK;
}

HRESULT SimHost::RemoveProximityNameStrip(DWORD id) {
    record("IProximityHost", "RemoveProximityNameStrip", std::to_string(id));
    return S_OK;
}

// --- INotificationCenterHost --------------------------------------------------------

HRESULT SimHost::AddNotificationStatusBar(DWORD id, HWND window, BSTR name) {
    record("INotificationCenterHost", "AddNotificationStatusBar", Join(id, Handle(window), Quoted(name)));
    return S_OK;
}

HRESULT SimHost::RemoveNotificationStatusBar(DWORD id) {
    record("INotificationCenterHost", "RemoveNotificationStatusBar", std::to_string(id));
    return S_OK;
}

}  // namespace host::sim
