// CLanterra: the host's shell menus. The host collects every plug-in's items and hands
// those of the hub window's two menus (the sign-in menu and the hub menu) to the model
// of the hub window's menus; it reports the menus loaded and the items chosen. Texts stay
// the caller's; the item lists and payloads handed over are released on return.
//
// No exception leaves these operations: a failed allocation while the model takes an
// item becomes E_OUTOFMEMORY and a log line.

#include <new>

#include "common/bambi.h"
#include "common/hostlog.h"
#include "hubwindow/hubwindow.h"
#include "module/lanterra.h"

namespace {

// Runs the step on the hub window's menus, when there are any.
template <class Step>
HRESULT WithHubMenus(IPluginRuntime* runtime, const char* method, const std::shared_ptr<CHubWindow>& window,
                     Step step) {
    IHubMenus* menus = window ? window->Menus() : nullptr;
    if (menus == nullptr) {
        return S_OK;
    }
    try {
        step(*menus);
    } catch (const std::bad_alloc&) {
        HostLog({runtime, LogLevel::Error, method}, L"Out of memory while the menus took the host's item.");
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

constexpr DWORD kMenuIdBits = 0xFFFF;

}  // namespace

std::shared_ptr<IBambi> CLanterra::MessageBoxBroker() const { return m_bambiController; }

HRESULT CLanterra::addMenu(DWORD menuId, BSTR, DWORD itemId, BSTR commandName, BSTR label, BOOL checked,
                           BOOL enabled, BSTR subMenuName, BSTR groupName, DWORD extra) {
    return WithHubMenus(m_runtime, "CLanterra::addMenu", m_hubWindow, [&](IHubMenus& menus) {
        menus.AddMenu(menuId, itemId, subMenuName, commandName, label, checked != FALSE, enabled != FALSE,
                      groupName, extra);
    });
}

HRESULT CLanterra::addMenuItems(DWORD menuId, BSTR, BSTR firstText, BSTR secondText, BOOL firstFlag,
                                BOOL secondFlag, std::shared_ptr<MenuItemsStruct> items, BSTR subMenuName,
                                BSTR groupName, DWORD extra) {
    return WithHubMenus(m_runtime, "CLanterra::addMenuItems", m_hubWindow, [&](IHubMenus& menus) {
        menus.AddMenuItems(menuId, subMenuName, groupName, secondText, firstText, items, extra,
                           secondFlag != FALSE, firstFlag != FALSE);
    });
}

HRESULT CLanterra::updateMenuItem(DWORD menuId, DWORD itemId, BSTR text, BOOL checked, BOOL enabled) {
    return WithHubMenus(m_runtime, "CLanterra::updateMenuItem", m_hubWindow, [&](IHubMenus& menus) {
        menus.RefreshItem(menuId, itemId, text, enabled != FALSE, checked != FALSE);
    });
}

HRESULT CLanterra::updateMenuItemState(DWORD menuId, DWORD itemId, BOOL checked, BOOL enabled) {
    return WithHubMenus(m_runtime, "CLanterra::updateMenuItemState", m_hubWindow, [&](IHubMenus& menus) {
        menus.RefreshItem(menuId, itemId, nullptr, enabled != FALSE, checked != FALSE);
    });
}

HRESULT CLanterra::removeMenuItem(DWORD menuId, DWORD itemId) {
    return WithHubMenus(m_runtime, "CLanterra::removeMenuItem", m_hubWindow,
                        [&](IHubMenus& menus) { menus.RemoveMenuItem(menuId, itemId); });
}

// The host's menu ids are 16-bit numbers in a 32-bit word: only the low bits are
// compared, and the word goes on as it came.
HRESULT CLanterra::onMenuLoaded(DWORD menuId, BSTR menuName, Payload) {
    if (!m_hubWindow) {
        return S_OK;
    }
    IHubMenus* menus = m_hubWindow->Menus();
    const DWORD id = menuId & kMenuIdBits;
    if (menus == nullptr || (id != menus->GetSignInMenuId() && id != menus->GetHubMenuId())) {
        return S_OK;
    }
    return WithHubMenus(m_runtime, "CLanterra::onMenuLoaded", m_hubWindow,
                        [&](IHubMenus&) { m_hubWindow->HandleLocalMenuLoadedEvent(menuId, menuName); });
}

HRESULT CLanterra::onMenuCommand(DWORD commandId, DWORD, Payload, BSTR) {
    if (m_hubWindow) {
        m_hubWindow->OnMenuCommand(commandId);
    }
    return S_OK;
}
