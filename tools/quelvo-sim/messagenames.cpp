/*
 * Looks up window messages by name or by number in one fixed table, which also says how each
 * message's parameters may be filled. Both lookups scan the table from the top and return a copy
 * of the first match. They differ on a miss: an unknown name gives no result, while an unknown
 * number still gives a usable message.
 */
#include "messagenames.h"

#include <array>

#include "win32/messages.h"

namespace {

using enum MessageParameters;

// The third value must fit what the message's lParam really is: a message whose lParam is a
// pointer, such as WM_GETMINMAXINFO, must not be listed as Numbers, or its receiver would take a
// plain number for an address. The array's size is deduced, so a new row needs no count changed.
constexpr std::array kMessages{
    KnownMessage{"WM_NULL", WM_NULL, Numbers},
    KnownMessage{"WM_CREATE", WM_CREATE, Refused},
    KnownMessage{"WM_DESTROY", WM_DESTROY, Numbers},
    KnownMessage{"WM_MOVE", WM_MOVE, Numbers},
    KnownMessage{"WM_SIZE", WM_SIZE, Numbers},
    KnownMessage{"WM_ACTIVATE", WM_ACTIVATE, Numbers},
    KnownMessage{"WM_SETFOCUS", WM_SETFOCUS, Numbers},
    KnownMessage{"WM_KILLFOCUS", WM_KILLFOCUS, Numbers},
    KnownMessage{"WM_SETTEXT", WM_SETTEXT, NullLParam},
    KnownMessage{"WM_CLOSE", WM_CLOSE, Numbers},
    KnownMessage{"WM_ENDSESSION", WM_ENDSESSION, Numbers},
    KnownMessage{"WM_SHOWWINDOW", WM_SHOWWINDOW, Numbers},
    KnownMessage{"WM_SETTINGCHANGE", WM_SETTINGCHANGE, NullLParam},
    KnownMessage{"WM_SETCURSOR", WM_SETCURSOR, Numbers},
    KnownMessage{"WM_GETMINMAXINFO", WM_GETMINMAXINFO, Record},
    KnownMessage{"WM_DRAWITEM", WM_DRAWITEM, Record},
    KnownMessage{"WM_MEASUREITEM", WM_MEASUREITEM, Record},
    KnownMessage{"WM_WINDOWPOSCHANGED", WM_WINDOWPOSCHANGED, Record},
    KnownMessage{"WM_DISPLAYCHANGE", WM_DISPLAYCHANGE, Numbers},
    KnownMessage{"WM_NCCREATE", WM_NCCREATE, Refused},
    KnownMessage{"WM_NCDESTROY", WM_NCDESTROY, Numbers},
    KnownMessage{"WM_NCHITTEST", WM_NCHITTEST, Numbers},
    KnownMessage{"WM_NCLBUTTONDOWN", WM_NCLBUTTONDOWN, Numbers},
    KnownMessage{"WM_INITDIALOG", WM_INITDIALOG, Numbers},
    KnownMessage{"WM_COMMAND", WM_COMMAND, Numbers},
    KnownMessage{"WM_SYSCOMMAND", WM_SYSCOMMAND, Numbers},
    KnownMessage{"WM_TIMER", WM_TIMER, Numbers},
    KnownMessage{"WM_INITMENUPOPUP", WM_INITMENUPOPUP, Numbers},
    KnownMessage{"WM_MENUCHAR", WM_MENUCHAR, Numbers},
    KnownMessage{"WM_UNINITMENUPOPUP", WM_UNINITMENUPOPUP, Numbers},
    KnownMessage{"WM_CHANGEUISTATE", WM_CHANGEUISTATE, Numbers},
    KnownMessage{"WM_MOUSEMOVE", WM_MOUSEMOVE, Numbers},
    KnownMessage{"WM_LBUTTONDOWN", WM_LBUTTONDOWN, Numbers},
    KnownMessage{"WM_LBUTTONUP", WM_LBUTTONUP, Numbers},
    KnownMessage{"WM_LBUTTONDBLCLK", WM_LBUTTONDBLCLK, Numbers},
    KnownMessage{"WM_RBUTTONDOWN", WM_RBUTTONDOWN, Numbers},
    KnownMessage{"WM_RBUTTONUP", WM_RBUTTONUP, Numbers},
    KnownMessage{"WM_MBUTTONDOWN", WM_MBUTTONDOWN, Numbers},
    KnownMessage{"WM_MBUTTONUP", WM_MBUTTONUP, Numbers},
    KnownMessage{"WM_ENTERMENULOOP", WM_ENTERMENULOOP, Numbers},
    KnownMessage{"WM_SIZING", WM_SIZING, Record},
    KnownMessage{"WM_EXITSIZEMOVE", WM_EXITSIZEMOVE, Numbers},
    KnownMessage{"WM_WTSSESSION_CHANGE", WM_WTSSESSION_CHANGE, Numbers},
    KnownMessage{"WM_DPICHANGED", WM_DPICHANGED, Record},
    KnownMessage{"WM_HOTKEY", WM_HOTKEY, Numbers},
    KnownMessage{"WM_USER", WM_USER, Numbers},
    KnownMessage{"WM_APP", WM_APP, Numbers},
};

}  // namespace

// The match is exact and minds case: "WM_SIZE" is found, "wm_size" and "SIZE" are not.
std::optional<KnownMessage> FindMessage(std::string_view name) {
    for (const KnownMessage& message : kMessages) {
        if (name == message.name) {
            return message;
        }
    }
    return std::nullopt;
}

// WM_USER and WM_APP match only their own numbers, so WM_USER + 1 comes back unnamed. The name is
// then null, and a caller must test it before printing it.
KnownMessage MessageOfNumber(UINT number) {
    for (const KnownMessage& message : kMessages) {
        if (number == message.number) {
            return message;
        }
    }
    return KnownMessage{nullptr, number, Numbers};
}
