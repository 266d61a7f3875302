#include "focusprocessing.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "elementclasses.h"
#include "oq/vexamessages.h"
#include "windowtable.h"

namespace OQ {

namespace {

bool IsShownAndEnabled(const WindowTable& table, HVEXAWND window) {
    return table.isShownInTree(window) && table.isEnabledInTree(window);
}

bool CanHoldFocus(HVEXAWND window) {
    const WindowTable& table = WindowTable::instance();
    const auto found = table.find(window);
    if (!found || !IsShownAndEnabled(table, window)) {
        return false;
    }
    return IsButtonClass(found->className) || IsEditClass(found->className) ||
           found->className == kDummyClass;
}

// A window with a native window of its own is where the client places its controls, so
// the focus that comes to a window from outside goes there first.
bool HasOwnNativeWindow(HVEXAWND window) {
    const WindowTable& table = WindowTable::instance();
    const auto found = table.find(window);
    return found && found->hosted && IsShownAndEnabled(table, window);
}

template <typename Iterator>
HVEXAWND FirstOf(Iterator begin, Iterator end, bool (*matches)(HVEXAWND)) {
    const Iterator found = std::find_if(begin, end, matches);
    return found == end ? nullptr : *found;
}

HVEXAWND FirstFocus(const std::vector<HVEXAWND>& tree) {
    if (tree.empty()) {
        return nullptr;
    }
    if (const HVEXAWND native = FirstOf(std::next(tree.begin()), tree.end(), HasOwnNativeWindow)) {
        return native;
    }
    if (const HVEXAWND control = FirstOf(tree.begin(), tree.end(), CanHoldFocus)) {
        return control;
    }
    // With nothing else to take it, a window's own native window holds the focus (where the
    // client placed a control of another library, such as a search box).
    return HasOwnNativeWindow(tree.front()) ? tree.front() : nullptr;
}

}  // namespace

std::optional<LRESULT> FocusProcessing(HVEXAWND window, UINT message) {
    if (message != VEXAM_GETFIRSTFOCUS && message != VEXAM_GETLASTFOCUS) {
        return std::nullopt;
    }
    const std::vector<HVEXAWND> tree = WindowTable::instance().subtree(window);
    const HVEXAWND target =
        message == VEXAM_GETFIRSTFOCUS ? FirstFocus(tree) : FirstOf(tree.rbegin(), tree.rend(), CanHoldFocus);
    return reinterpret_cast<LRESULT>(target);
}

}  // namespace OQ
