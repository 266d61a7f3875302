// SimHost: the client's shell-menu service. Every call is recorded. With the relay on,
// the menus that the attached plug-in reports loaded are its own: what any caller adds
// to, updates in or removes from one of them through the host's IQuelvoShellMenu is
// handed on to the plug-in's own IQuelvoShellMenu, and each menu loaded is reported back
// to the plug-in's IQuelvoShellMenuEvents from the UI queue, as the client reports a
// loaded menu to every plug-in. Texts stay the caller's; item lists go on shared. An item
// that comes without a sub-menu name (the hub window's own) is filed by the service's
// table (host/simshellmenufiling.h), and the choice of such an item goes back to the
// plug-in's IQuelvoShellMenuEvents::onMenuCommand from the UI queue, as the service hands
// each choice to the plug-in whose item it is.

#include "callformat.h"
#include "host/menuitemsstruct.h"
#include "host/quelvoselectioncontextstruct.h"
#include "host/sim.h"
#include "host/simshellmenufiling.h"
#include "win32/uiqueue.h"

namespace host::sim {
namespace {

// An update or removal for this id reaches both of the plug-in's menus.
constexpr DWORD kAllMenus = 0xFFFFFFFF;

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

// The plug-in's interface of that type, held for the call; null when it serves none.
template <class Interface>
Interface* PluginInterface(IUnknown* plugin) {
    Interface* object = nullptr;
    if (plugin == nullptr ||
        FAILED(plugin->QueryInterface(Interface::iid, reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    return object;
}

bool IsEmpty(BSTR text) { return text == nullptr || text[0] == L'\0'; }

}  // namespace

void SimHost::relayShellMenus(bool on) { m_relayShellMenus = on; }

com::Bstr SimHost::subMenuFor(DWORD menuId, BSTR subMenuName, BSTR commandName) const {
    if (!IsEmpty(subMenuName) || IsEmpty(commandName) || !m_pluginMenus.contains(menuId)) {
        return com::Bstr(subMenuName);
    }
    const std::wstring_view filed = FiledSubMenu(m_pluginMenus.at(menuId), commandName);
    return filed.empty() ? com::Bstr(subMenuName) : com::Bstr(filed);
}

// The items the service filed are the plug-in's own: their choices go back to it.
void SimHost::keepFiledItem(BSTR subMenuName, const com::Bstr& filed, DWORD itemId) {
    if (IsEmpty(subMenuName) && !IsEmpty(filed.Get())) {
        m_filedItems.insert(itemId);
    }
}

// The plug-in's shell menu for an item of that menu; null when the call stays here.
IQuelvoShellMenu* SimHost::shellMenuOwner(DWORD menuId, bool allMenus) const {
    if (!m_relayShellMenus || (!m_pluginMenus.contains(menuId) && !(allMenus && menuId == kAllMenus))) {
        return nullptr;
    }
    return PluginInterface<IQuelvoShellMenu>(m_plugin);
}

// Runs the call on the menu's owner and answers its result; S_OK when the host keeps it.
template <class Call>
HRESULT SimHost::relayToOwner(DWORD menuId, bool allMenus, Call call) const {
    IQuelvoShellMenu* owner = shellMenuOwner(menuId, allMenus);
    if (owner == nullptr) {
        return S_OK;
    }
    const HRESULT result = call(*owner);
    owner->Release();
    return result;
}

// --- IQuelvoShellMenu ---------------------------------------------------------------

std::optional<DWORD> SimHost::menuItemId(const std::wstring& commandName) const {
    const auto found = m_menuItemIds.find(commandName);
    return found != m_menuItemIds.end() ? std::optional<DWORD>(found->second) : std::nullopt;
}

HRESULT SimHost::addMenu(DWORD menuId, BSTR menuName, DWORD itemId, BSTR commandName, BSTR label,
                         BOOL checked, BOOL enabled, BSTR subMenuName, BSTR groupName, DWORD extra) {
    record("IQuelvoShellMenu", "addMenu",
           Arguments(menuId, Quoted(menuName), itemId, Quoted(commandName), Quoted(label), BoolText(checked),
                     BoolText(enabled), Quoted(subMenuName), Quoted(groupName), extra));
    if (commandName != nullptr) {
        m_menuItemIds[std::wstring(com::Bstr(commandName).View())] = itemId;
    }
    const com::Bstr subMenu = subMenuFor(menuId, subMenuName, commandName);
    keepFiledItem(subMenuName, subMenu, itemId);
    return relayToOwner(menuId, false, [&](IQuelvoShellMenu& owner) {
        return owner.addMenu(menuId, menuName, itemId, commandName, label, checked, enabled, subMenu.Get(),
                             groupName, extra);
    });
}

HRESULT SimHost::addMenuItems(DWORD menuId, BSTR menuName, BSTR firstText, BSTR secondText, BOOL firstFlag,
                              BOOL secondFlag, std::shared_ptr<MenuItemsStruct> items, BSTR subMenuName,
                              BSTR groupName, DWORD extra) {
    record("IQuelvoShellMenu", "addMenuItems",
           Arguments(menuId, Quoted(menuName), Quoted(firstText), Quoted(secondText), BoolText(firstFlag),
                     BoolText(secondFlag), ItemsText(items), Quoted(subMenuName), Quoted(groupName), extra));
    const com::Bstr subMenu = subMenuFor(menuId, subMenuName, firstText);
    for (std::size_t index = 0; items && index < items->items.size(); ++index) {
        keepFiledItem(subMenuName, subMenu, items->items[index]->itemId);
    }
    return relayToOwner(menuId, false, [&](IQuelvoShellMenu& owner) {
        return owner.addMenuItems(menuId, menuName, firstText, secondText, firstFlag, secondFlag,
                                  std::move(items), subMenu.Get(), groupName, extra);
    });
}

HRESULT SimHost::updateMenuItem(DWORD menuId, DWORD itemId, BSTR text, BOOL checked, BOOL enabled) {
    record("IQuelvoShellMenu", "updateMenuItem",
           Arguments(menuId, itemId, Quoted(text), BoolText(checked), BoolText(enabled)));
    return relayToOwner(menuId, true, [&](IQuelvoShellMenu& owner) {
        return owner.updateMenuItem(menuId, itemId, text, checked, enabled);
    });
}

HRESULT SimHost::updateMenuItemState(DWORD menuId, DWORD itemId, BOOL checked, BOOL enabled) {
    record("IQuelvoShellMenu", "updateMenuItemState",
           Arguments(menuId, itemId, BoolText(checked), BoolText(enabled)));
    return relayToOwner(menuId, true, [&](IQuelvoShellMenu& owner) {
        return owner.updateMenuItemState(menuId, itemId, checked, enabled);
    });
}

HRESULT SimHost::removeMenuItem(DWORD menuId, DWORD itemId) {
    record("IQuelvoShellMenu", "removeMenuItem", Arguments(menuId, itemId));
    return relayToOwner(menuId, true,
                        [&](IQuelvoShellMenu& owner) { return owner.removeMenuItem(menuId, itemId); });
}

// --- IQuelvoShellMenuEvents ---------------------------------------------------------

// The menu becomes the plug-in's, and the plug-in hears of it as every plug-in does.
HRESULT SimHost::onMenuLoaded(DWORD menuId, BSTR menuName,
                              std::shared_ptr<QuelvoSelectionContextStruct> payload) {
    record("IQuelvoShellMenuEvents", "onMenuLoaded",
           Arguments(menuId, Quoted(menuName), payload ? "payload" : "null"));
    if (!m_relayShellMenus) {
        return S_OK;
    }
    const std::wstring name = menuName != nullptr ? menuName : L"";
    m_pluginMenus[menuId] = name;
    win32::uiqueue::post([this, alive = std::weak_ptr<void>(m_alive), menuId, name] {
        if (alive.expired()) {
            return;
        }
        IQuelvoShellMenuEvents* events = PluginInterface<IQuelvoShellMenuEvents>(m_plugin);
        if (events == nullptr) {
            return;
        }
        const com::Bstr nameBstr(name);
        events->onMenuLoaded(menuId, nameBstr.Get(), std::make_shared<QuelvoSelectionContextStruct>());
        events->Release();
    });
    return S_OK;
}

HRESULT SimHost::onMenuOpening(DWORD menuId, BSTR menuName,
                               std::shared_ptr<QuelvoSelectionContextStruct> payload) {
    record("IQuelvoShellMenuEvents", "onMenuOpening",
           Arguments(menuId, Quoted(menuName), payload ? "payload" : "null"));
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
           Arguments(commandId, value, payload ? "payload" : "null", Quoted(originName)));
    if (!m_relayShellMenus || !m_filedItems.contains(commandId)) {
        return S_OK;
    }
    win32::uiqueue::post([this, alive = std::weak_ptr<void>(m_alive), commandId, value, payload,
                          origin = std::wstring(originName != nullptr ? originName : L"")] {
        IQuelvoShellMenuEvents* events =
            alive.expired() ? nullptr : PluginInterface<IQuelvoShellMenuEvents>(m_plugin);
        if (events == nullptr) {
            return;
        }
        const com::Bstr originBstr(std::wstring_view{origin});
        events->onMenuCommand(commandId, value, payload, originBstr.Get());
        events->Release();
    });
    return S_OK;
}

}  // namespace host::sim
