/*
 * Implements keyboard, cursor, mouse capture and hook calls on top of the shared InputState. Calls
 * that change something are journalled, while plain queries are not. Sent keystrokes are recorded
 * and may move the selection of an open menu. A change of capture is stored first and then
 * announced to the window that lost it. Hook procedures run one after another, as each passes the
 * call on through CallNextHookEx.
 */
#include "win32/input.h"

#include <string>

#include "desktop.h"
#include "format.h"
#include "inputstate.h"
#include "journal.h"
#include "keytable.h"
#include "popupmenusession.h"
#include "win32/error.h"
#include "win32/process.h"
#include "win32/registry.h"

using win32::InputState;

namespace {

// The high bit marks a key as down. It makes the SHORT negative, so a test for a value below zero
// works as well.
constexpr SHORT kDown = static_cast<SHORT>(0x8000);

std::string InputText(const INPUT& input) {
    if (input.type != INPUT_KEYBOARD) {
        return "mouse";
    }
    return win32::KeyName(input.ki.wVk) + ((input.ki.dwFlags & KEYEVENTF_KEYUP) != 0 ? " up" : " down") +
           " scan " + win32::HexText(input.ki.wScan);
}

// A keystroke given while a pop-up menu is open moves the menu's selection.
void MoveMenuSelection(const INPUT& input) {
    // Key releases are left out, or one press and release would move the selection twice.
    if (input.type != INPUT_KEYBOARD || (input.ki.dwFlags & KEYEVENTF_KEYUP) != 0) {
        return;
    }
    if (input.ki.wVk == VK_DOWN || input.ki.wVk == VK_UP) {
        win32::PopupMenuSession::instance().moveHighlight(input.ki.wVk == VK_DOWN ? 1 : -1);
    }
}

}  // namespace

extern "C" {

UINT MapVirtualKeyW(UINT code, UINT mapType) {
    const auto mapped = mapType == MAPVK_VK_TO_VSC   ? win32::ScanCodeOfKey(code)
                        : mapType == MAPVK_VSC_TO_VK ? win32::KeyOfScanCode(code)
                                                     : std::nullopt;
    // A code without a counterpart, or a map type other than these two, gives 0.
    return mapped.value_or(0);
}

// Gives the down bit alone; the low toggle bit is not set, for Caps Lock either.
SHORT GetKeyState(int key) { return InputState::instance().isDown(static_cast<UINT>(key)) ? kDown : 0; }

SHORT GetAsyncKeyState(int key) { return GetKeyState(key); }

UINT SendInput(UINT count, const INPUT* inputs, int size) {
    std::string list;
    // The text is built before the request is judged, so that refused input shows in the journal
    // too; a null array gives an empty list.
    for (UINT i = 0; inputs != nullptr && i < count; ++i) {
        list += (i == 0 ? "" : ", ") + InputText(inputs[i]);
    }
    // The caller's structure size must match exactly, as the array is stepped through by that
    // size.
    const bool refused = InputState::instance().refusesSynthetic() || inputs == nullptr ||
                         size != static_cast<int>(sizeof(INPUT));
    // All or nothing: three inputs give 3 when accepted and 0 when refused.
    const UINT taken = refused ? 0 : count;
    win32::Journal::instance().record("SendInput", win32::Arguments(count, "[" + list + "]"),
                                      std::to_string(taken));
    if (refused) {
        SetLastError(static_cast<DWORD>(ERROR_ACCESS_DENIED));
        return 0;
    }
    for (UINT i = 0; i < count; ++i) {
        InputState::instance().recordSent(win32::sim::SentInput{inputs[i].type, inputs[i].ki.wVk,
                                                                inputs[i].ki.wScan, inputs[i].ki.dwFlags});
        // Follows the recording of the same input, so a run of Down keys moves the selection step
        // by step in the order sent.
        MoveMenuSelection(inputs[i]);
    }
    return taken;
}

BOOL GetCursorPos(POINT* point) {
    if (point == nullptr) {
        return FALSE;
    }
    *point = InputState::instance().cursor();
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    InputState::instance().setCursor(POINT{x, y});
    win32::Journal::instance().record("SetCursorPos", win32::Arguments(x, y), "TRUE");
    return TRUE;
}

HWND SetCapture(HWND window) {
    // A dead or null window is turned away before anything changes: the present capture stays and
    // no journal entry is made.
    if (!win32::Desktop::instance().isWindow(window)) {
        return nullptr;
    }
    const HWND previous = win32::LiveCapture(InputState::instance().setCapture(window));
    win32::Journal::instance().record("SetCapture", win32::HandleText(window), win32::HandleText(previous));
    // Told after the new capture is stored, so a handler that asks GetCapture sees the new owner.
    // A window that captures again is not told that it lost the capture to itself.
    if (previous != nullptr && previous != window) {
        win32::Desktop::instance().send(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    }
    return previous;
}

BOOL ReleaseCapture() {
    const HWND previous = win32::LiveCapture(InputState::instance().setCapture(nullptr));
    win32::Journal::instance().record("ReleaseCapture", "", "TRUE");
    if (previous != nullptr) {
        // The zero last argument says that no window takes over. Succeeds even if nothing held the
        // capture.
        win32::Desktop::instance().send(previous, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND GetCapture() { return win32::LiveCapture(InputState::instance().capture()); }

HHOOK SetWindowsHookExW(int kind, HOOKPROC procedure, HINSTANCE /*module*/, DWORD threadId) {
    // Other kinds of hook, and a missing procedure, give null without a journal entry.
    if (kind != WH_KEYBOARD || procedure == nullptr) {
        return nullptr;
    }
    const HHOOK hook =
        InputState::instance().addHook(procedure, threadId == 0 ? GetCurrentThreadId() : threadId);
    win32::Journal::instance().record("SetWindowsHookExW", win32::Arguments("WH_KEYBOARD", threadId),
                                      win32::HandleText(hook));
    return hook;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    const bool done = InputState::instance().removeHook(hook);
    win32::Journal::instance().record("UnhookWindowsHookEx", win32::HandleText(hook), win32::BoolText(done));
    return done ? TRUE : FALSE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    const auto next = InputState::instance().nextHook(hook);
    // Runs the hook that follows the given one; at the end of the chain the result is 0, which
    // means the keystroke was not swallowed.
    return next ? next->procedure(code, wParam, lParam) : 0;
}

}  // extern "C"
