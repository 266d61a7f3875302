/*
 * Holds the current jump-list menu and the buttons by window handle, under one lock. Objects that
 * leave the registry are moved into locals and destroyed only after unlocking, since a destructor
 * that called back into the registry would deadlock on the non-recursive mutex.
 */
#include "taskbarregistry.h"

#include <utility>

namespace pluginutils {

TaskBarRegistry& TaskBarRegistry::instance() {
    static TaskBarRegistry registry;
    return registry;
}

TaskBarRegistry::TaskBarRegistry() : m_menu(std::make_shared<TaskBarMenu>()) {}

std::shared_ptr<TaskBarMenu> TaskBarRegistry::menu() const {
    std::lock_guard lock(m_mutex);
    return m_menu;
}

void TaskBarRegistry::setMenuOffered(bool offered) {
    // Locals are destroyed in reverse order, so this one must stay declared above the lock.
    std::shared_ptr<TaskBarMenu> dropped;  // released without the lock
    std::lock_guard lock(m_mutex);
    // Offering a menu that is already on offer keeps it with its items; switching off and on again
    // gives a new, empty one.
    if (offered == (m_menu != nullptr)) {
        return;
    }
    dropped = std::exchange(m_menu, offered ? std::make_shared<TaskBarMenu>() : nullptr);
}

void TaskBarRegistry::registerButton(std::shared_ptr<TaskBarButton> button) {
    if (!button) {
        return;
    }
    // The handle is asked for before locking, as GetWindowHandle belongs to the button and may run
    // outside code.
    const HWND window = button->GetWindowHandle();
    std::shared_ptr<TaskBarButton> replaced;  // released without the lock
    std::lock_guard lock(m_mutex);
    // A second button for the same window takes the place of the first.
    replaced = std::exchange(m_buttons[window], std::move(button));
}

void TaskBarRegistry::unregisterButton(const std::shared_ptr<TaskBarButton>& button) {
    std::vector<std::shared_ptr<TaskBarButton>> removed;  // released without the lock
    std::lock_guard lock(m_mutex);
    // Searches by pointer rather than handle, so a button is found even if its handle has changed
    // since it was registered.
    for (auto it = m_buttons.begin(); it != m_buttons.end();) {
        if (button && it->second == button) {
            removed.push_back(std::move(it->second));
            it = m_buttons.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<TaskBarButton> TaskBarRegistry::button(HWND window) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_buttons.find(window);
    return it == m_buttons.end() ? nullptr : it->second;
}

std::vector<HWND> TaskBarRegistry::buttonWindows() const {
    std::lock_guard lock(m_mutex);
    std::vector<HWND> result;
    for (const auto& entry : m_buttons) {
        result.push_back(entry.first);
    }
    return result;
}

void TaskBarRegistry::reset() {
    // The new menu is built before locking; after the swap this local holds the old one.
    std::shared_ptr<TaskBarMenu> menu = std::make_shared<TaskBarMenu>();
    std::map<HWND, std::shared_ptr<TaskBarButton>> buttons;  // released without the lock
    std::lock_guard lock(m_mutex);
    m_menu.swap(menu);
    m_buttons.swap(buttons);
}

}  // namespace pluginutils
