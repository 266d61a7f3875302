/*
 * Decides what happens to a message that no message map handled, with one entry for dialogs and
 * one for the elements inside them. A dialog first offers keys to the focused element of its tree
 * through PassKeyToFocus, then tries the focus handling, and last its own cases or DefWindowProcW.
 * An element tries its text, look and focus helpers in turn, where an empty optional means "not
 * mine", before the hosting and button code. Both entries work on records in the shared
 * WindowTable, and the key handling also reads the focus kept in AppState.
 */
#include "defaultprocessing.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "appstate.h"
#include "buttonprocessing.h"
#include "elementclasses.h"
#include "focusprocessing.h"
#include "hostprocessing.h"
#include "lookprocessing.h"
#include "messagerouter.h"
#include "notices.h"
#include "oq/sim.h"
#include "oq/vexamessages.h"
#include "textprocessing.h"
#include "win32/input.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "windowtable.h"

namespace OQ {

namespace {

// One setter serves several text fields: the member pointer picks which one is written. A null
// lParam empties the field, and the answer reports whether update succeeded.
LRESULT SetText(HVEXAWND element, std::wstring WindowTable::Window::*field, LPARAM lParam) {
    const auto text = reinterpret_cast<LPCWSTR>(lParam);
    return WindowTable::instance().update(element,
                                          [&](WindowTable::Window& window) {
                                              window.*field =
                                                  text != nullptr ? std::wstring(text) : std::wstring();
                                          })
               ? TRUE
               : FALSE;
}

// An edit tells its window that the keyboard focus came or went.
void NoticeFocus(HVEXAWND element, UINT message) {
    const auto found = WindowTable::instance().find(element);
    if (found && IsEditClass(found->className)) {
        SendNotice(element, message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
    }
}

void ChangeDpi(HVEXAWND dialog, HWND native, WPARAM wParam, LPARAM lParam) {
    // The high word of wParam holds the new DPI: 0x00900090 gives 0x0090, which is 144. A value of
    // 0 leaves the stored DPI alone.
    const int dpi = HIWORD(wParam);
    if (dpi > 0) {
        WindowTable::instance().setDpi(dialog, dpi);
    }
    const auto* rect = reinterpret_cast<const RECT*>(lParam);
    if (rect != nullptr) {
        // The table already has the new DPI at this point, so code that runs because of the resize
        // reads the new value. The rectangle holds edges, hence the subtractions for width and
        // height.
        SetWindowPos(native, nullptr, rect->left, rect->top, rect->right - rect->left,
                     rect->bottom - rect->top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// A key the dialog's own map left to the library, for the element with the keyboard
// focus: Space clicks a button; Enter clicks a push button and presses Enter on anything
// else (its window hears IDOK). Whether it acted.
bool PressKeyOnFocus(HVEXAWND dialog, WPARAM key) {
    const HVEXAWND focus = AppState::instance().focus();
    const auto focused = WindowTable::instance().find(focus);
    if (!focused || (key != VK_SPACE && key != VK_RETURN)) {
        return false;
    }
    // The focus is kept once for the whole process, so it may lie in another window; the subtree
    // test keeps this dialog's keys from clicking an element there.
    const std::vector<HVEXAWND> tree = WindowTable::instance().subtree(dialog);
    if (std::find(tree.begin(), tree.end(), focus) == tree.end()) {
        return false;
    }
    if (key == VK_SPACE) {
        return IsButtonClass(focused->className) && sim::click(focus);
    }
    return focused->className == kPushButtonClass ? sim::click(focus) : sim::pressEnter(focus);
}

// Escape is the dialog's Cancel command, and Enter its OK where no element of the dialog
// has the keyboard focus, as the system's dialog keyboard handling gives them.
LRESULT CommandKey(HWND native, UINT message, WPARAM wParam, LPARAM lParam) {
    if (wParam == VK_RETURN) {
        return SendMessageW(native, WM_COMMAND, IDOK, 0);
    }
    if (wParam == VK_ESCAPE) {
        return SendMessageW(native, WM_COMMAND, IDCANCEL, 0);
    }
    return DefWindowProcW(native, message, wParam, lParam);
}

}  // namespace

// Gives a key message to the focused element of the tree that `member` belongs to. An empty result
// means that the message is no key, or that the focus is missing, in another tree or on the top
// window itself; the caller then goes on with its own processing.
std::optional<LRESULT> PassKeyToFocus(HVEXAWND member, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_KEYDOWN && message != WM_KEYUP && message != WM_CHAR) {
        return std::nullopt;
    }
    const HVEXAWND focus = AppState::instance().focus();
    const auto focused = WindowTable::instance().find(focus);
    const auto tree = WindowTable::instance().find(member);
    // Excluding the top window matters because a key for it is the dialog's own: its maps have had
    // their turn and must not be called again from here.
    if (!focused || !tree || focused->top != tree->top || focus == focused->top) {
        return std::nullopt;
    }
    LRESULT result = 0;
    // The element's message maps come before the built-in meaning of Space and Enter, so a handler
    // there can replace the click.
    if (RouteToDelegates(focus, focused->native, message, wParam, lParam, result)) {
        return result;
    }
    if (message == WM_KEYDOWN && PressKeyOnFocus(tree->top, wParam)) {
        return 0;
    }
    // Even a key that does nothing gets an answer here, so the dialog's CommandKey does not run
    // while one of its elements has the focus.
    return ElementDefaultProcessing(focus, message, wParam, lParam);
}

LRESULT DialogDefaultProcessing(HVEXAWND dialog, HWND native, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<LRESULT> answer = PassKeyToFocus(dialog, message, wParam, lParam)) {
        return *answer;
    }
    if (const auto answer = FocusProcessing(dialog, message)) {
        return *answer;
    }
    switch (message) {
        case WM_CLOSE:
            // DefWindowProcW would destroy the window on WM_CLOSE; answering 0 leaves it open
            // unless the dialog's own map closes it.
            return 0;
        case WM_KEYDOWN:
            // Reached only when PassKeyToFocus gave no answer, for example with no focus at all;
            // Enter and Escape then become IDOK and IDCANCEL.
            return PressKeyOnFocus(dialog, wParam) ? 0 : CommandKey(native, message, wParam, lParam);
        case WM_DPICHANGED:
            ChangeDpi(dialog, native, wParam, lParam);
            return 0;
        default:
            return DefWindowProcW(native, message, wParam, lParam);
    }
}

LRESULT ElementDefaultProcessing(HVEXAWND element, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case VEXAM_SETACCTEXT:
            return SetText(element, &WindowTable::Window::accText, lParam);
        case VEXAM_SETHINT:
            return SetText(element, &WindowTable::Window::hint, lParam);
        // Both focus messages end here, so the helpers further down do not see them.
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            NoticeFocus(element, message);
            return 0;
        default:
            break;
    }
    if (const auto answer = TextProcessing(element, message, wParam, lParam)) {
        return *answer;
    }
    if (const auto answer = LookProcessing(element, message, wParam, lParam)) {
        return *answer;
    }
    if (const auto answer = FocusProcessing(element, message)) {
        return *answer;
    }
    // Only a dummy's hosting and the buttons go on from here; a button's check is answered
    // from its record without copying it.
    bool handled = false;
    std::optional<LRESULT> check;
    // Both results keep their starting values unless the callback sets them, so an element that is
    // neither a button nor a dummy asked to host a window answers 0 below.
    WindowTable::instance().read(element, [message, &handled, &check](const WindowTable::Window& record) {
        const bool button = IsButtonClass(record.className);
        handled = button || (record.className == kDummyClass && message == VEXAM_HOSTWINDOW);
        if (button && message == BM_GETCHECK) {
            check = record.check;
        }
    });
    if (check) {
        return *check;
    }
    if (!handled) {
        return 0;
    }
    // This second lookup is separate from the read above, and the record may have gone or changed
    // in between, which is why presence and class are tested again.
    const auto found = WindowTable::instance().find(element);
    if (found && found->className == kDummyClass && message == VEXAM_HOSTWINDOW) {
        return HostWindow(element, *found, reinterpret_cast<HWND>(wParam));
    }
    if (!found || !IsButtonClass(found->className)) {
        return 0;
    }
    return ButtonProcessing(element, *found, message, wParam);
}

}  // namespace OQ
