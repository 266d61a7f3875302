/*
 * Passes shortcut registrations on to the process-wide ShortcutRegistry and writes each call with
 * its outcome to the journal. The registry runs first because the entry ends with its answer, so
 * refused calls are recorded too.
 */
#include "pluginutils/shortcutkeyslistener.h"

#include <string>

#include "journal.h"
#include "journaltext.h"
#include "shortcutregistry.h"

namespace pluginutils {

int ShortcutKeysListener::RegisterShortcutKey(HWND window, bool includeChildren, bool consume, int priority,
                                              int modifiers, UINT key,
                                              std::weak_ptr<IShortcutKeysHandler> handler) {
    const int id = ShortcutRegistry::instance().add(window, includeChildren, consume, priority, modifiers,
                                                    key, std::move(handler));
    // A refused registration ends in "-> 0", since add returns 0 for a bad window or modifier
    // code. The handler is not part of the entry.
    Journal::instance().record("ShortcutKeysListener.RegisterShortcutKey(" + HandleText(window) + ", " +
                               BoolText(includeChildren) + ", " + BoolText(consume) + ", " +
                               std::to_string(priority) + ", " + std::to_string(modifiers) + ", " +
                               std::to_string(key) + ") -> " + std::to_string(id));
    return id;
}

bool ShortcutKeysListener::UnRegisterShortcutKey(int id) {
    const bool removed = ShortcutRegistry::instance().remove(id);
    Journal::instance().record("ShortcutKeysListener.UnRegisterShortcutKey(" + std::to_string(id) + ") -> " +
                               BoolText(removed));
    return removed;
}

}  // namespace pluginutils
