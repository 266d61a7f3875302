#include "focusprocessing.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "elementclasses.h"
#include "oq/vexamessages.h"
#include "windowtable.h"

namespace OQ {

namespace {

// An element of another library's native window ("dummy") holds the focus for it.
constexpr std::wstring_view kHostOfNativeWindow = L"dummy";

bool CanHoldFocus(HVEXAWND window) {
    const WindowTable& table = WindowTable::instance();
    const auto found = table.find(window);
    if (!found || !table.isShownInTree(window) || !table.isEnabledInTree(window)) {
        return false;
    }
    return IsButtonClass(found->className) || IsEditClass(found->className) ||
           found->className == kHostOfNativeWindow;
}

}  // namespace

std::optional<LRESULT> FocusProcessing(HVEXAWND window, UINT message) {
    if (message != VEXAM_GETFIRSTFOCUS && message != VEXAM_GETLASTFOCUS) {
        return std::nullopt;
    }
    const std::vector<HVEXAWND> tree = WindowTable::instance().subtree(window);
    HVEXAWND target = nullptr;
    if (message == VEXAM_GETFIRSTFOCUS) {
        const auto found = std::find_if(tree.begin(), tree.end(), CanHoldFocus);
        target = found == tree.end() ? nullptr : *found;
    } else {
        const auto found = std::find_if(tree.rbegin(), tree.rend(), CanHoldFocus);
        target = found == tree.rend() ? nullptr : *found;
    }
    return reinterpret_cast<LRESULT>(target);
}

}  // namespace OQ
