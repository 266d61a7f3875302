/*
 * Carries out the default behaviour of button elements, working from the record the caller looked
 * up before the message was processed. Clicks change check states by sending BM_SETCHECK rather
 * than writing the record, so an element's own message map sees the change first and SetCheck can
 * announce it. The state is stored in the window table only at the end of that path.
 */
#include "buttonprocessing.h"

#include "elementclasses.h"
#include "notices.h"
#include "oq/vexaapp.h"
#include "win32/input.h"
#include "win32/messages.h"

namespace OQ {

namespace {

LRESULT SetCheck(HVEXAWND element, const WindowTable::Window& button, int state) {
    // The notice goes out before the state is stored, so a FALSE answer from NotifyControlMessage
    // leaves the old state in place. Setting the state it already has sends no notice, and neither
    // does a class that is not checkable.
    if (IsCheckableClass(button.className) && state != button.check &&
        !NotifyControlMessage(element, BM_SETCHECK, static_cast<UINT>(state), 0)) {
        return 0;
    }
    WindowTable::instance().update(element, [state](WindowTable::Window& window) { window.check = state; });
    return 0;
}

void UncheckSiblings(HVEXAWND element, HVEXAWND parent, std::wstring_view className) {
    for (const HVEXAWND sibling : WindowTable::instance().children(parent)) {
        const auto other = WindowTable::instance().find(sibling);
        // The exact class name is compared, so radio buttons and tab buttons under one parent do
        // not uncheck each other.
        if (sibling != element && other && other->className == className && other->check != BST_UNCHECKED) {
            vexaSendMessage(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
}

void Click(HVEXAWND element, const WindowTable::Window& button) {
    // A checked radio button skips this branch and only sends BN_CLICKED, while a checked tab
    // button goes through it again.
    if ((button.className == kRadioButtonClass && button.check != BST_CHECKED) ||
        button.className == kTabButtonClass) {
        UncheckSiblings(element, button.parent, button.className);
        vexaSendMessage(element, BM_SETCHECK, BST_CHECKED, 0);
    } else if (button.className == kCheckBoxClass) {
        // Any state other than BST_CHECKED becomes BST_CHECKED.
        vexaSendMessage(element, BM_SETCHECK, button.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    }
    SendNotice(element, BN_CLICKED);
}

// The next shown tab button before (up) or after the element, among its siblings.
HVEXAWND NextTabButton(HVEXAWND element, bool up) {
    // The search passes over hidden siblings and other classes, and ends with null at the last
    // sibling instead of wrapping round.
    for (HVEXAWND sibling = WindowTable::instance().sibling(element, up ? -1 : 1); sibling != nullptr;
         sibling = WindowTable::instance().sibling(sibling, up ? -1 : 1)) {
        const auto other = WindowTable::instance().find(sibling);
        if (other && other->visible && other->className == kTabButtonClass) {
            return sibling;
        }
    }
    return nullptr;
}

void MoveAmongTabButtons(HVEXAWND element, UINT key) {
    if (key != VK_UP && key != VK_DOWN) {
        return;
    }
    const HVEXAWND target = NextTabButton(element, key == VK_UP);
    const auto found = WindowTable::instance().find(target);
    if (!found) {
        return;
    }
    // The focus moves before the click, so handlers of BN_CLICKED run with the new tab button
    // already focused.
    CVexaApp::GetCurrentSession()->SetFocus(target);
    Click(target, *found);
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
        case WM_KEYDOWN:
            if (button.className == kTabButtonClass) {
                MoveAmongTabButtons(element, static_cast<UINT>(wParam));
            }
            return 0;
        default:
            return 0;
    }
}

}  // namespace OQ
