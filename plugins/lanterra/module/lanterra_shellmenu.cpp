// CLanterra: the host's shell menus. The host collects every plug-in's items and hands
// those of the hub window's two menus (the sign-in menu and the hub menu) to the model
// of the hub window's menus; it reports the menus loaded and the items chosen. Texts stay
// the caller's; the item lists and payloads handed over are released on return.

#include "common/bambi.h"
#include "common/comboundary.h"
#include "common/hostlog.h"
#include "hubwindow/hubwindow.h"
#include "module/lanterra.h"

namespace {

// Runs the step on the hub window's menus, when there are any.
template <class Step>
HRESULT WithHubMenus(const std::shared_ptr<CHubWindow>& window, Step step) {
    if (IHubMenus* menus = window ? window->Menus() : nullptr) {
        step(*menus);
    }
    return S_OK;
}

constexpr DWORD kMenuIdBits = 0xFFFF;

}  // namespace

std::shared_ptr<IBambi> CLanterra::MessageBoxBroker() const { return m_bambiController; }

HRESULT CLanterra::addMenu(DWORD menuId, BSTR, DWORD itemId, BSTR commandName, BSTR label, BOOL checked,
                           BOOL enabled, BSTR subMenuName, BSTR groupName, DWORD extra) try {
    return WithHubMenus(m_hubWindow, [&](IHubMenus& menus) {
        menus.AddMenu(menuId, itemId, subMenuName, commandName, label, checked != FALSE, enabled != FALSE,
                      groupName, extra);
    });
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::addMenu");
}

HRESULT CLanterra::addMenuItems(DWORD menuId, BSTR, BSTR firstText, BSTR secondText, BOOL firstFlag,
                                BOOL secondFlag, std::shared_ptr<MenuItemsStruct> items, BSTR subMenuName,
                                BSTR groupName, DWORD extra) try {
    return WithHubMenus(m_hubWindow, [&](IHubMenus& menus) {
        menus.AddMenuItems(menuId, subMenuName, groupName, secondText, firstText, items, extra,
                           secondFlag != FALSE, firstFlag != FALSE);
    });
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::addMenuItems");
}

HRESULT CLanterra::updateMenuItem(DWORD menuId, DWORD itemId, BSTR text, BOOL checked, BOOL enabled) try {
    return WithHubMenus(m_hubWindow, [&](IHubMenus& menus) {
        menus.RefreshItem(menuId, itemId, text, enabled != FALSE, checked != FALSE);
    });
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::updateMenuItem");
}

HRESULT CLanterra::updateMenuItemState(DWORD menuId, DWORD itemId, BOOL checked, BOOL enabled) try {
    return WithHubMenus(m_hubWindow, [&](IHubMenus& menus) {
        menus.RefreshItem(menuId, itemId, nullptr, enabled != FALSE, checked != FALSE);
    });
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::updateMenuItemState");
}

HRESULT CLanterra::removeMenuItem(DWORD menuId, DWORD itemId) try {
    return WithHubMenus(m_hubWindow, [&](IHubMenus& menus) { menus.RemoveMenuItem(menuId, itemId); });
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::removeMenuItem");
}

// The host's menu ids are 16-bit numbers in a 32-bit word: only the low bits are
// compared, and the word goes on as it came.
HRESULT CLanterra::onMenuLoaded(DWORD menuId, BSTR menuName, Payload) try {
    if (!m_hubWindow) {
        return S_OK;
    }
    IHubMenus* menus = m_hubWindow->Menus();
    const DWORD id = menuId & kMenuIdBits;
    if (menus == nullptr || (id != menus->GetSignInMenuId() && id != menus->GetHubMenuId())) {
        return S_OK;
    }
    return WithHubMenus(m_hubWindow,
                        [&](IHubMenus&) { m_hubWindow->HandleLocalMenuLoadedEvent(menuId, menuName); });
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::onMenuLoaded");
}

HRESULT CLanterra::onMenuCommand(DWORD commandId, DWORD, Payload, BSTR) try {
    if (m_hubWindow) {
        m_hubWindow->OnMenuCommand(commandId);
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::onMenuCommand");
}
