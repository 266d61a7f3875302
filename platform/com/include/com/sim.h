#pragma once
// Simulation controls of the COM stand-in: the shell's task-bar buttons as the task-bar
// list objects left them, the user's clicks on thumbnail buttons, and failures of the
// task-bar list. Used by tests and the simulated client, never by the plug-in.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "com/hresult.h"
#include "win32/types.h"

namespace com::sim {

struct ThumbnailButton {
    UINT id = 0;
    HICON icon = nullptr;
    std::wstring tip;
    DWORD flags = 0;
};

// What the shell shows for one window's task-bar button.
struct TaskbarButtonState {
    HICON overlay = nullptr;  // null: no overlay
    std::wstring overlayDescription;
    bool toolbarAdded = false;
    std::vector<ThumbnailButton> buttons;
};
// The window's button; nothing when no list call has touched it since it was made.
std::optional<TaskbarButtonState> taskbarButton(HWND window);

// Every call on a task-bar list object, in order, e.g.
// "HrInit() -> S_OK", "SetOverlayIcon(0x10010, 0x5200000, \"Missed notifications\") -> S_OK"
// (the last simjournal::kKeptEntries of them).
std::vector<std::string> taskbarJournal();
// How many calls the journal let go to keep the last ones, since the last clear.
std::size_t droppedTaskbarJournalLines();
void clearTaskbarJournal();
// The task-bar list objects that have not been released to the end.
std::size_t liveTaskbarLists();

// Whether the system provides the task-bar list (at the start: yes); withdrawn,
// CoCreateInstance answers REGDB_E_CLASSNOTREG.
void setTaskbarListAvailable(bool available);
// What HrInit answers from now on (S_OK at the start).
void setTaskbarListInitResult(HRESULT result);
// What SetOverlayIcon answers from now on when its arguments are good (S_OK at the start).
void setOverlayIconResult(HRESULT result);

// The shell makes the window's button again (after it restarted, say): the button's
// overlay and thumbnail toolbar are gone, and the window is sent the registered message
// "TaskbarButtonCreated" from the shell's process.
void recreateTaskbarButton(HWND window);
// The user clicks the thumbnail button: the window is sent WM_COMMAND with THBN_CLICKED
// and the id, from the shell's process. False, sending nothing, when the window's
// toolbar has no such button, or the button is disabled, hidden or not interactive.
bool clickThumbnailButton(HWND window, UINT id);

// Forgets every button and journal line, and provides a well-behaved task-bar list again.
void reset();

}  // namespace com::sim
