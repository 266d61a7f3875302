#include "buttonprocessing.h"

#include "elementclasses.h"
#include "notices.h"
#include "win32/messages.h"

namespace OQ {

namespace {

LRESULT SetCheck(HVEXAWND element, const WindowTable::Window& button, int state) {
    if (IsCheckableClass(button.className) && state != button.check &&
        !NotifyControlMessage(element, BM_SETCHECK, static_cast<UINT>(state), 0)) {
        return 0;
    }
    WindowTable::instance().update(element, [state](WindowTable::Window& window) { window.check = state; });
    return 0;
}

void UncheckSiblingRadios(HVEXAWND element, HVEXAWND parent) {
    const auto found = WindowTable::instance().find(parent);
    if (!found) {
        return;
    }
    for (const HVEXAWND sibling : found->children) {
        const auto other = WindowTable::instance().find(sibling);
        if (sibling != element && other && other->className == kRadioButtonClass &&
            other->check != BST_UNCHECKED) {
            vexaSendMessage(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
}

void Click(HVEXAWND element, const WindowTable::Window& button) {
    if (button.className == kRadioButtonClass && button.check != BST_CHECKED) {
        UncheckSiblingRadios(element, button.parent);
        vexaSendMessage(element, BM_SETCHECK, BST_CHECKED, 0);
    } else if (button.className == kCheckBoxClass) {
        vexaSendMessage(element, BM_SETCHECK, button.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    }
    SendNotice(element, BN_CLICKED);
}

}  // namespace

LRESULT ButtonProcessing(HVEXAWND element, const WindowTable::Window& button, UINT message, WPARAM wParam) {
    switch (message) {
        case BM_SETCHECK:
            return SetCheck(element, button, static_cast<int>(wParam));
        case BM_GETCHECK:
            return button.check;
        case WM_LBUTTONUP:
            Click(element, button);
            return 0;
        default:
            return 0;
    }
}

}  // namespace OQ
