#pragma once
// The private messages of the hub window, and which messages it takes only from its own
// process: those whose parameters carry addresses (the desktop's records, the library's
// mouse notice, the focus target, the query and the automation command) and the private
// messages that no window of the system sends. A message of another process that
// carries an address could make the window read or write wherever the sender likes.
// The messages its menus send are declared with the menus, the telephony problem
// report with the listener that sends it.

#include "hubscreen/hubscreenmessages.h"
#include "hubwindow/menus/hubmenumessages.h"
#include "lifecycle/listeners/prtmessage.h"
#include "win32/types.h"

inline constexpr UINT WM_HUB_QUERY = 0xBD0;
inline constexpr UINT WM_HUB_SET_FOCUS_TARGET = 0x86A6;
inline constexpr UINT WM_HUB_CLEAR_FOCUS_TARGET = 0x86A7;
inline constexpr UINT WM_HUB_NOOP = 0x9FFF;

// The command id of the automation listener's WM_COMMAND.
inline constexpr WORD ID_AUTOMATION_COMMAND = 35768;

// Whether the hub window acts on the message only when it comes from its own process.
bool IsOwnProcessOnlyMessage(UINT message, WPARAM wParam);
