/*
 * Routes the keystrokes of a thread to shortcut handlers through a keyboard hook, installed with
 * the first registration and taken off with the last. On a press, onKeystroke gets the fitting
 * registrations from matching, calls their handlers by priority and remembers which ones it
 * called, so that the release goes to them. The mutex guards the registrations, the hook and the
 * pressed state. Handlers work from copies taken under it, so they may add or remove shortcuts
 * without deadlock.
 */
#include "shortcutregistry.h"

#include <algorithm>
#include <utility>

#include "win32/activation.h"
#include "win32/process.h"
#include "win32/window.h"

namespace pluginutils {
namespace {

// In a WH_KEYBOARD message, bit 31 is set when the key is going up.
constexpr LPARAM kReleaseBit = LPARAM{1} << 31;

// GetKeyState reports a held key in the sign bit; the low bit is only the toggle state.
bool Down(UINT key) { return GetKeyState(static_cast<int>(key)) < 0; }

}  // namespace

int HeldModifierCode() {
    // kKey is in the code from the start, so Shift and Ctrl held give kKey | kShift | kControl.
    // This is why add refuses codes without kKey: they could not equal any code built here.
    int code = ShortcutKeysListener::kKey;
    code |= Down(VK_SHIFT) ? ShortcutKeysListener::kShift : 0;
    code |= Down(VK_LWIN) ? ShortcutKeysListener::kWin : 0;
    code |= Down(VK_CONTROL) ? ShortcutKeysListener::kControl : 0;
    code |= Down(VK_MENU) ? ShortcutKeysListener::kAlt : 0;
    return code;
}

// Walks up the parent chain and counts the window itself as inside. A null window gives false.
bool IsWithinWindow(HWND window, HWND ancestor) {
    for (HWND current = window; current != nullptr; current = GetParent(current)) {
        if (current == ancestor) {
            return true;
        }
    }
    return false;
}

ShortcutRegistry& ShortcutRegistry::instance() {
    static ShortcutRegistry registry;
    return registry;
}

int ShortcutRegistry::add(HWND window, bool includeChildren, bool consume, int priority, int modifiers,
                          UINT key, std::weak_ptr<IShortcutKeysHandler> handler) {
    if (IsWindow(window) == FALSE || (modifiers & ShortcutKeysListener::kKey) == 0) {
        return 0;
    }
    const bool first = [this] {
        std::lock_guard lock(m_mutex);
        return m_hook == nullptr;
    }();
    // The hook covers only the thread that makes this call, and it is installed with the lock
    // released.
    const HHOOK hook =
        first ? SetWindowsHookExW(WH_KEYBOARD, &HookProcedure, nullptr, GetCurrentThreadId()) : nullptr;
    std::lock_guard lock(m_mutex);
    if (first) {
        m_hook = hook;
    }
    // Ids rise from 1 and are not reused until reset, which leaves 0 free to mean refused.
    const int id = m_nextId++;
    m_registrations.push_back(
        Registration{id, window, includeChildren, consume, priority, modifiers, key, std::move(handler)});
    return id;
}

bool ShortcutRegistry::remove(int id) {
    HHOOK unhook = nullptr;
    {
        std::lock_guard lock(m_mutex);
        const bool removed = std::erase_if(m_registrations, [id](const Registration& registration) {
                                 return registration.id == id;
                             }) != 0;
        if (!removed) {
            return false;
        }
        if (m_registrations.empty()) {
            // Taking the handle out under the lock makes this call its sole owner; the hook itself
            // is removed after the lock is released.
            unhook = std::exchange(m_hook, nullptr);
        }
    }
    if (unhook != nullptr) {
        UnhookWindowsHookEx(unhook);
    }
    return true;
}

std::vector<sim::Shortcut> ShortcutRegistry::registered() const {
    std::lock_guard lock(m_mutex);
    std::vector<sim::Shortcut> shortcuts;
    for (const Registration& r : m_registrations) {
        shortcuts.push_back(sim::Shortcut{r.id, r.window, r.includeChildren, r.consume, r.priority,
                                          r.modifiers, r.key, !r.handler.expired()});
    }
    return shortcuts;
}

void ShortcutRegistry::reset() {
    HHOOK unhook = nullptr;
    {
        std::lock_guard lock(m_mutex);
        m_registrations.clear();
        m_nextId = 1;
        m_pressed.clear();
        m_pressedKey = 0;
        unhook = std::exchange(m_hook, nullptr);
    }
    if (unhook != nullptr) {
        UnhookWindowsHookEx(unhook);
    }
}

LRESULT ShortcutRegistry::HookProcedure(int code, WPARAM key, LPARAM bits) {
    ShortcutRegistry& registry = instance();
    // A nonzero result swallows the keystroke. Codes other than HC_ACTION, such as a peek that
    // leaves the message queued, go straight on, so one press does not reach the handlers twice.
    if (code == HC_ACTION && registry.onKeystroke(static_cast<UINT>(key), (bits & kReleaseBit) != 0)) {
        return 1;
    }
    HHOOK hook = nullptr;
    {
        std::lock_guard lock(registry.m_mutex);
        hook = registry.m_hook;
    }
    return CallNextHookEx(hook, code, key, bits);
}

std::vector<ShortcutRegistry::Registration> ShortcutRegistry::matching(HWND focus, int modifiers,
                                                                       UINT key) const {
    std::lock_guard lock(m_mutex);
    std::vector<Registration> found;
    for (const Registration& r : m_registrations) {
        const bool focused = r.includeChildren ? IsWithinWindow(focus, r.window) : focus == r.window;
        // Modifiers must be equal, not just included: a shortcut for kKey | kControl does not fire
        // while Shift is held as well.
        if (r.key == key && r.modifiers == modifiers && focus != nullptr && focused) {
            found.push_back(r);
        }
    }
    // The stable sort keeps registration order among equals: priorities 1, 5, 5 come out as the
    // first 5, the second 5, then 1.
    std::stable_sort(found.begin(), found.end(),
                     [](const Registration& a, const Registration& b) { return a.priority > b.priority; });
    return found;
}

bool ShortcutRegistry::onKeystroke(UINT key, bool release) {
    if (release) {
        std::vector<Registration> pressed;
        {
            std::lock_guard lock(m_mutex);
            // Only the key pressed last has its release delivered; a press of another key in
            // between replaces the record.
            if (m_pressedKey != key) {
                return false;
            }
            pressed = std::exchange(m_pressed, {});
            m_pressedKey = 0;
        }
        bool consume = false;
        for (const Registration& r : pressed) {
            // The flag is read before the handler is locked, so a consuming registration still
            // swallows the release if its handler has died since the press.
            consume = consume || r.consume;
            const auto handler = r.handler.lock();
            if (handler && handler->OnShortcutKeyReleased(r.id)) {
                break;
            }
        }
        return consume;
    }
    // With no keyboard focus the active window stands in. If that is null too, matching finds
    // nothing.
    const HWND focus = GetFocus() != nullptr ? GetFocus() : GetActiveWindow();
    std::vector<Registration> taken;
    bool consume = false;
    for (const Registration& r : matching(focus, HeldModifierCode(), key)) {
        const auto handler = r.handler.lock();
        if (!handler) {
            continue;
        }
        // Recorded before the call, so a handler that declines the press still hears of the
        // release. A true answer ends the round for lower priorities.
        taken.push_back(r);
        consume = consume || r.consume;
        if (handler->OnShortcutKey(focus, r.id)) {
            break;
        }
    }
    std::lock_guard lock(m_mutex);
    m_pressed = std::move(taken);
    // A press that reached no handler stores 0, so its release passes through.
    m_pressedKey = m_pressed.empty() ? 0 : key;
    return consume;
}

}  // namespace pluginutils
