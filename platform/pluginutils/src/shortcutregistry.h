#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "pluginutils/menusim.h"
#include "pluginutils/shortcutkeyslistener.h"
#include "win32/input.h"

namespace pluginutils {

// The shortcut registrations of the process and the keyboard hook that serves them.
// Handlers are called with the lock released.
class ShortcutRegistry {
public:
    static ShortcutRegistry& instance();

    int add(HWND window, bool includeChildren, bool consume, int priority, int modifiers, UINT key,
            std::weak_ptr<IShortcutKeysHandler> handler);
    bool remove(int id);
    std::vector<sim::Shortcut> registered() const;
    void reset();

private:
    struct Registration {
        int id = 0;
        HWND window = nullptr;
        bool includeChildren = false;
        bool consume = false;
        int priority = 0;
        int modifiers = 0;
        UINT key = 0;
        std::weak_ptr<IShortcutKeysHandler> handler;
    };

    ShortcutRegistry() = default;
    static LRESULT HookProcedure(int code, WPARAM key, LPARAM bits);
    // Whether the keystroke was taken (the hook swallows it).
    bool onKeystroke(UINT key, bool release);
    std::vector<Registration> matching(HWND focus, int modifiers, UINT key) const;

    mutable std::mutex m_mutex;
    std::vector<Registration> m_registrations;
    int m_nextId = 1;
    HHOOK m_hook = nullptr;
    // The registrations that took the key pressed last, for its release.
    std::vector<Registration> m_pressed;
    UINT m_pressedKey = 0;
};

// The listener's modifier code of the modifier keys held down now.
int HeldModifierCode();
// Whether `window` is `ancestor` or lies inside it.
bool IsWithinWindow(HWND window, HWND ancestor);

}  // namespace pluginutils
