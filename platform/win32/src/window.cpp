// The Windows API functions over the simulated desktop.

#include "win32/window.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "clock.h"
#include "desktop.h"
#include "format.h"
#include "journal.h"
#include "journalnames.h"
#include "senderscope.h"
#include "windowicons.h"
#include "windowmanager.h"

using win32::Arguments;
using win32::BoolText;
using win32::Desktop;
using win32::HandleText;
using win32::HexText;
using win32::Journal;
using win32::QuotedText;
using win32::WindowManager;

namespace {

// The style bits that the window record keeps as separate flags. SetStyle strips them from the
// stored style, so that a state is not held in two places.
constexpr DWORD kStateBits = WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE;

// Journals a call together with its outcome and turns that outcome into a BOOL, so the logged
// result and the returned one cannot differ. It runs after the work is done, so entries made
// during that work come before this one.
BOOL Recorded(const char* function, const std::string& arguments, bool result) {
    Journal::instance().record(function, arguments, BoolText(result));
    return result ? TRUE : FALSE;
}

// The state bits of a style set through GWL_STYLE become the window's states.
void SetStyle(Desktop::Record& record, DWORD style) {
    // With 0x10C00000, which is WS_CAPTION and WS_VISIBLE, the stored style is 0x00C00000 and
    // visible becomes true. The flags are written directly, without a call to WindowManager::show.
    record.style = style & ~kStateBits;
    record.visible = (style & WS_VISIBLE) != 0;
    // The flag has the opposite sense of the bit: a style without WS_DISABLED enables the window.
    record.enabled = (style & WS_DISABLED) == 0;
    record.minimized = (style & WS_MINIMIZE) != 0;
    record.maximized = (style & WS_MAXIMIZE) != 0;
}

// What the default processing of WM_SYSCOMMAND does; the journal shows every command.
void RunSystemCommand(HWND window, WPARAM command) {
    Journal::instance().record(
        "DefWindowProcW", Arguments(HandleText(window), "WM_SYSCOMMAND", win32::SystemCommandText(command)));
    // Windows uses the low four bits of the command internally, so they are masked off before the
    // comparison: 0xF032 still counts as SC_MAXIMIZE, 0xF030. The journal entry above keeps the
    // unmasked value.
    switch (command & 0xFFF0) {
        case SC_MINIMIZE:
            WindowManager::instance().show(window, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            WindowManager::instance().show(window, SW_MAXIMIZE);
            break;
        case SC_RESTORE:
            WindowManager::instance().show(window, SW_RESTORE);
            break;
        case SC_CLOSE:
            // Sent as a message instead of destroying the window here, so that the window
            // procedure can refuse to close. If it passes WM_CLOSE on, DefWindowProcW destroys the
            // window.
            Desktop::instance().send(window, WM_CLOSE, 0, 0);
            break;
        default:
            break;
    }
}

constexpr win32::FlagName kIconNames[] = {{ICON_SMALL, "ICON_SMALL"}, {ICON_BIG, "ICON_BIG"}};

// WM_SETICON: keeps ICON_SMALL or ICON_BIG of a window and answers the icon it replaces.
LRESULT SetIcon(HWND window, WPARAM which, HICON icon) {
    // Both the slot and the window must be valid before anything is stored. A request that fails
    // this test still appears in the journal and is answered with 0, the same answer as for a slot
    // that held no icon.
    const bool known = (which == ICON_SMALL || which == ICON_BIG) && Desktop::instance().isWindow(window);
    Journal::instance().record(
        "DefWindowProcW",
        Arguments(HandleText(window), "WM_SETICON",
                  win32::NameText(static_cast<std::int64_t>(which), kIconNames), HandleText(icon)));
    return known ? reinterpret_cast<LRESULT>(win32::WindowIcons::instance().set(window, which, icon)) : 0;
}

// Shared by ClientToScreen, with direction 1, and ScreenToClient, with -1. With a client origin of
// (108, 131), the client point (10, 10) becomes (118, 141), and the other direction takes it back.
// On failure the point keeps its values.
bool MapPoint(HWND window, POINT* point, int direction) {
    if (point == nullptr) {
        return false;
    }
    const auto origin = WindowManager::instance().clientOrigin(window);
    if (!origin) {
        return false;
    }
    point->x += direction * origin->x;
    point->y += direction * origin->y;
    return true;
}

}  // namespace

extern "C" {

WORD RegisterClassExW(const WNDCLASSEXW* windowClass) {
    return windowClass == nullptr ? 0 : Desktop::instance().registerClass(*windowClass);
}

// The instance is ignored, so classes are found by name alone. The output is written when the
// class exists and a structure was given, and stays untouched otherwise.
BOOL GetClassInfoExW(HINSTANCE /*instance*/, LPCWSTR className, WNDCLASSEXW* windowClass) {
    const std::optional<WNDCLASSEXW> found = Desktop::instance().classInfo(className);
    if (!found || windowClass == nullptr) {
        return FALSE;
    }
    *windowClass = *found;
    return TRUE;
}

// Creates the window in three steps: find the class, create the record, then show the window if
// the style asks for it. An unknown class skips the creation but is still journalled, with a null
// result.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    const auto procedure = Desktop::instance().classProcedure(className);
    HWND window = nullptr;
    if (procedure) {
        CREATESTRUCTW create;
        create.lpCreateParams = param;
        create.hInstance = instance;
        create.hMenu = menu;
        create.hwndParent = parent;
        create.cy = height;
        create.cx = width;
        create.y = y;
        create.x = x;
        create.style = static_cast<LONG>(style);
        create.lpszName = windowName;
        create.lpszClass = className;
        create.dwExStyle = exStyle;
        window = Desktop::instance().createWindow(create, *procedure);
    }
    Journal::instance().record("CreateWindowExW",
                               Arguments(HexText(exStyle), QuotedText(className), QuotedText(windowName),
                                         HexText(style), x, y, width, height, HandleText(parent)),
                               HandleText(window));
    // Showing is a separate step through the window manager, after the creation is journalled, so
    // its effects follow the CreateWindowExW entry.
    if (window != nullptr && (style & WS_VISIBLE) != 0) {
        WindowManager::instance().show(window, SW_SHOW);
    }
    // The handle is checked again because the window may have been destroyed while it was being
    // shown; the caller then gets null instead of a dead handle.
    return IsWindow(window) != FALSE ? window : nullptr;
}

BOOL DestroyWindow(HWND window) {
    const bool exists = Desktop::instance().isWindow(window);
    // Journalled before the work, unlike most calls here, so that entries made by handlers during
    // destruction follow the call that caused them.
    Journal::instance().record("DestroyWindow", HandleText(window), BoolText(exists));
    if (!exists) {
        return FALSE;
    }
    // Has to come while the window still exists, since the window manager is given the handle
    // before the desktop removes the record.
    WindowManager::instance().beforeDestroy(window);
    return Desktop::instance().destroyWindow(window) ? TRUE : FALSE;
}

BOOL IsWindow(HWND window) { return Desktop::instance().isWindow(window) ? TRUE : FALSE; }

BOOL ShowWindow(HWND window, int command) {
    const std::optional<bool> wasVisible = WindowManager::instance().show(window, command);
    // The result is the earlier visibility, not success: showing a hidden window gives FALSE. A
    // missing value from the window manager is reported as FALSE too.
    return Recorded("ShowWindow",
                    Arguments(HandleText(window), win32::NameText(command, win32::ShowCommandNames())),
                    wasVisible.value_or(false));
}

// Reads the flag of this window alone and does not look at its parents. An unknown handle leaves
// the initial false, a pattern the other state queries share.
BOOL IsWindowVisible(HWND window) {
    bool visible = false;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) { visible = record.visible; });
    return visible ? TRUE : FALSE;
}

BOOL IsIconic(HWND window) {
    bool minimized = false;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) { minimized = record.minimized; });
    return minimized ? TRUE : FALSE;
}

BOOL IsZoomed(HWND window) {
    bool maximized = false;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) { maximized = record.maximized; });
    return maximized ? TRUE : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    bool wasDisabled = false;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) {
        // The old state must be read before it is overwritten, because the function answers
        // whether the window was disabled before. Enabling a disabled window therefore gives TRUE,
        // and repeating the call gives FALSE.
        wasDisabled = !record.enabled;
        record.enabled = enable != FALSE;
    });
    return Recorded("EnableWindow", Arguments(HandleText(window), BoolText(enable != FALSE)), wasDisabled);
}

BOOL IsWindowEnabled(HWND window) {
    bool enabled = false;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) { enabled = record.enabled; });
    return enabled ? TRUE : FALSE;
}

BOOL SetWindowTextW(HWND window, LPCWSTR text) {
    // A null text is stored as an empty one, since a wstring cannot be built from a null pointer.
    // The record is changed directly and no WM_SETTEXT is sent, which lets DefWindowProcW call
    // this function for that message without recursion.
    const bool done = Desktop::instance().withRecord(
        window, [&](Desktop::Record& record) { record.text = text != nullptr ? text : L""; });
    return Recorded("SetWindowTextW", Arguments(HandleText(window), QuotedText(text)), done);
}

int GetWindowTextW(HWND window, LPWSTR buffer, int capacity) {
    if (buffer == nullptr || capacity <= 0) {
        return 0;
    }
    // The text is copied out of the record first, so the caller's buffer is filled outside the
    // callback. For an unknown window it stays empty, and the buffer receives just the terminator.
    std::wstring text;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) { text = record.text; });
    // One place is reserved for the terminator: a capacity of 5 and the text "Settings" copy
    // "Sett" and return 4. The checks above guarantee that capacity - 1 is not negative.
    const auto count = std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity - 1));
    std::wmemcpy(buffer, text.data(), count);
    buffer[count] = L'\0';
    return static_cast<int>(count);
}

// The terminator is not counted, so a buffer for GetWindowTextW needs one character more than
// this.
int GetWindowTextLengthW(HWND window) {
    std::size_t length = 0;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) { length = record.text.size(); });
    return static_cast<int>(length);
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    if (rect == nullptr) {
        return FALSE;
    }
    return Desktop::instance().withRecord(window, [&](Desktop::Record& record) { *rect = record.rect; })
               ? TRUE
               : FALSE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    const std::optional<RECT> client = WindowManager::instance().clientRect(window);
    if (rect == nullptr || !client) {
        return FALSE;
    }
    *rect = *client;
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point) { return MapPoint(window, point, 1) ? TRUE : FALSE; }

BOOL ScreenToClient(HWND window, POINT* point) { return MapPoint(window, point, -1) ? TRUE : FALSE; }

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    const bool done = WindowManager::instance().setPosition(window, insertAfter, x, y, width, height, flags);
    return Recorded("SetWindowPos",
                    Arguments(HandleText(window), win32::InsertAfterText(insertAfter), x, y, width, height,
                              win32::FlagsText(flags, win32::SetWindowPosFlagNames())),
                    done);
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    // SWP_NOZORDER makes the null insertAfter meaningless; without it, null would mean HWND_TOP
    // and raise the window. The repaint argument reaches the journal and has no other effect.
    const bool done = WindowManager::instance().setPosition(window, nullptr, x, y, width, height,
                                                            SWP_NOZORDER | SWP_NOACTIVATE);
    return Recorded("MoveWindow",
                    Arguments(HandleText(window), x, y, width, height, BoolText(repaint != FALSE)), done);
}

// Returns the stored parent field as it is. For a window that is not a child, that field holds the
// owner, which GetWindow reads for GW_OWNER.
HWND GetParent(HWND window) {
    HWND parent = nullptr;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) { parent = record.parent; });
    return parent;
}

HWND SetParent(HWND window, HWND parent) {
    const std::optional<HWND> previous = Desktop::instance().setParent(window, parent);
    Journal::instance().record("SetParent", Arguments(HandleText(window), HandleText(parent)),
                               HandleText(previous.value_or(nullptr)));
    // Null has two meanings here: the window had no parent before, or the desktop gave no previous
    // value.
    return previous.value_or(nullptr);
}

// Answers GW_CHILD and GW_OWNER; other relations give null. GW_OWNER excludes child windows,
// because their parent field names a parent and not an owner.
HWND GetWindow(HWND window, UINT relation) {
    if (relation == GW_CHILD) {
        return Desktop::instance().firstChild(window);
    }
    HWND related = nullptr;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) {
        if (relation == GW_OWNER && !record.isChild()) {
            related = record.parent;
        }
    });
    return related;
}

DWORD GetWindowThreadProcessId(HWND window, LPDWORD processId) {
    const auto record = Desktop::instance().record(window);
    // The output is written even for an unknown window, with 0, so the caller does not read an old
    // value.
    if (processId != nullptr) {
        *processId = record ? record->processId : 0;
    }
    return record ? record->threadId : 0;
}

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
    LONG_PTR value = 0;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) {
        if (index == GWLP_USERDATA) {
            value = record.userData;
        } else if (index == GWLP_WNDPROC) {
            value = reinterpret_cast<LONG_PTR>(record.procedure);
        } else if (index == GWL_STYLE) {
            // The full style is asked for instead of the stored one, because SetStyle keeps the
            // state bits out of record.style.
            value = static_cast<LONG_PTR>(record.fullStyle());
        } else if (index == GWL_EXSTYLE) {
            value = static_cast<LONG_PTR>(record.exStyle);
        }
    });
    return value;
}

// Replaces one value of the record and returns the old one. An index that is not handled, or an
// unknown window, changes nothing and gives 0, which can also be a real old value.
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
    LONG_PTR old = 0;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) {
        if (index == GWLP_USERDATA) {
            old = std::exchange(record.userData, value);
        } else if (index == GWLP_WNDPROC) {
            old = reinterpret_cast<LONG_PTR>(record.procedure);
            record.procedure = reinterpret_cast<WNDPROC>(value);
        } else if (index == GWL_STYLE) {
            // Taken before SetStyle changes the record; afterwards the old state bits would be
            // lost.
            old = static_cast<LONG_PTR>(record.fullStyle());
            SetStyle(record, static_cast<DWORD>(value));
        } else if (index == GWL_EXSTYLE) {
            old = static_cast<LONG_PTR>(std::exchange(record.exStyle, static_cast<DWORD>(value)));
        }
    });
    // Style changes are journalled, while user data and procedure changes are not. The entry is
    // made even when the window does not exist, with an old value of 0.
    if (index == GWL_STYLE || index == GWL_EXSTYLE) {
        Journal::instance().record(
            "SetWindowLongPtrW",
            Arguments(HandleText(window), win32::NameText(index, win32::WindowLongIndexNames()),
                      HexText(static_cast<DWORD>(value))),
            HexText(static_cast<DWORD>(old)));
    }
    return old;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // Windows abandons the creation of a window when WM_NCCREATE gives FALSE, so the default
        // answer has to be TRUE.
        case WM_NCCREATE:
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_SETTEXT:
            return SetWindowTextW(window, reinterpret_cast<LPCWSTR>(lParam));
        case WM_SYSCOMMAND:
            RunSystemCommand(window, wParam);
            return 0;
        case WM_SETICON:
            return SetIcon(window, wParam, reinterpret_cast<HICON>(lParam));
        case WM_GETICON:
            return reinterpret_cast<LRESULT>(win32::WindowIcons::instance().get(window, wParam));
        // Key presses are handled further down.
        case WM_HOTKEY:
            // A hot key or a key press that no one handled: the journal shows that it
            // reached the default processing, which does nothing with it.
            Journal::instance().record("DefWindowProcW", Arguments(HandleText(window), "WM_HOTKEY", wParam));
            return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            Journal::instance().record(
                "DefWindowProcW",
                Arguments(HandleText(window), message == WM_KEYDOWN ? "WM_KEYDOWN" : "WM_SYSKEYDOWN",
                          HexText(wParam)));
            return 0;
        default:
            return 0;
    }
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return procedure == nullptr ? 0 : procedure(window, message, wParam, lParam);
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Names the calling process as the sender; sim::sendMessage exists for messages that should
    // seem to come from another one.
    return Desktop::instance().send(window, message, wParam, lParam, GetCurrentProcessId());
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Desktop::instance().post(window, message, wParam, lParam, GetCurrentProcessId()) ? TRUE : FALSE;
}

DWORD GetCurrentMessageSenderProcessId() { return win32::SenderScope::current(); }

UINT RegisterWindowMessageW(LPCWSTR name) {
    return name == nullptr ? 0 : Desktop::instance().registerMessage(name);
}

BOOL ChangeWindowMessageFilterEx(HWND window, UINT message, DWORD action, CHANGEFILTERSTRUCT* status) {
    // The structure is two DWORDs, 8 bytes, and the caller must say so in cbSize. A null status is
    // allowed and means that no details are wanted.
    const bool validRecord = status == nullptr || status->cbSize == 8;
    const bool validAction = action == MSGFLT_ALLOW || action == MSGFLT_DISALLOW || action == MSGFLT_RESET;
    bool wasAllowed = false;
    const bool done =
        validRecord && validAction && Desktop::instance().withRecord(window, [&](Desktop::Record& record) {
            wasAllowed = record.allowedMessages.count(message) != 0;
            if (action == MSGFLT_ALLOW) {
                record.allowedMessages.insert(message);
            } else {
                // MSGFLT_RESET shares this branch with MSGFLT_DISALLOW: both take the message out
                // of the window's allowed set.
                record.allowedMessages.erase(message);
            }
        });
    if (done && status != nullptr) {
        // Compares the state before with the one asked for. Allowing a message twice gives
        // MSGFLTINFO_NONE and then MSGFLTINFO_ALREADYALLOWED_FORWND; resetting one that was not
        // allowed gives MSGFLTINFO_ALREADYDISALLOWED_FORWND.
        const bool unchanged = wasAllowed == (action == MSGFLT_ALLOW);
        status->ExtStatus = !unchanged   ? MSGFLTINFO_NONE
                            : wasAllowed ? MSGFLTINFO_ALREADYALLOWED_FORWND
                                         : MSGFLTINFO_ALREADYDISALLOWED_FORWND;
    }
    return Recorded("ChangeWindowMessageFilterEx",
                    Arguments(HandleText(window), HexText(message),
                              win32::NameText(action, win32::MessageFilterActionNames())),
                    done);
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure) {
    return Desktop::instance().setTimer(window, id, elapse, procedure);
}

BOOL KillTimer(HWND window, UINT_PTR id) { return Desktop::instance().killTimer(window, id) ? TRUE : FALSE; }

// Keeps the low 32 bits, so the count wraps after about 49.7 days: a clock at 4294967297 gives 1.
// GetTickCount64 reads the same clock without the wrap.
DWORD GetTickCount() { return static_cast<DWORD>(win32::Clock::instance().now()); }

ULONGLONG GetTickCount64() { return win32::Clock::instance().now(); }

}  // extern "C"
