/*
 * Picks the window that takes the keyboard focus by searching a subtree twice: first for elements
 * with a native window, then for push buttons and edits. The window itself is considered only when
 * neither search finds anything below it.
 */
#include "focustarget.h"

#include <vector>

#include "elementclasses.h"
#include "windowtable.h"

namespace OQ {
namespace {

bool Takes(HVEXAWND window, bool native) {
    const auto found = WindowTable::instance().find(window);
    if (!found || !WindowTable::instance().isShownInTree(window) ||
        !WindowTable::instance().isEnabledInTree(window)) {
        return false;
    }
    return native ? found->hosted : found->className == kPushButtonClass || IsEditClass(found->className);
}

HVEXAWND FirstBelow(const std::vector<HVEXAWND>& below, bool native) {
    for (const HVEXAWND window : below) {
        if (Takes(window, native)) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

HVEXAWND FocusTarget(HVEXAWND window) {
    std::vector<HVEXAWND> below = WindowTable::instance().subtree(window);
    if (below.empty()) {
        return nullptr;
    }
    // The subtree begins with the window itself, which must not win over what lies below it.
    below.erase(below.begin());
    // A native window anywhere below wins, even over a push button that comes earlier in the
    // layout.
    for (const bool native : {true, false}) {
        if (const HVEXAWND target = FirstBelow(below, native)) {
            return target;
        }
    }
    return Takes(window, true) || Takes(window, false) ? window : nullptr;
}

}  // namespace OQ
