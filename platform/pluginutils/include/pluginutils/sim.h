#pragma once
// Simulation controls of the plug-in utility library: what the window manager saved
// and holds, the running callback timers, the commands and their runs, the jump list
// and the task-bar buttons, and a journal of the calls made into the library. Used by
// tests and the simulated client, never by the plug-in.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pluginutils/izizurwindowinfo.h"
#include "pluginutils/taskbarmenu.h"
#include "win32/types.h"

namespace pluginutils::sim {

// --- Journal -----------------------------------------------------------------------
// The calls into the library that change or query the outside state, in order, e.g.
// "Zizur.registerWindow(\"HubWindow\", 0x10010)",
// "ZizurHelpers.saveWindowInfo(\"HubWindow\", {0, 0, 380, 635}, 1)",
// "TimerUtils.SetTimer(250, 1, once)", "TimerUtils.EndTimer(ended)",
// "CommandManager.runCommandByName(\"OnSessionChangedCommand\")",
// "TaskBarMenu.addMenuItems(Tasks, [\"exit\", separator], End)".
// The journal keeps the last simjournal::kKeptEntries (10,000) calls.
std::vector<std::string> journal();
// How many calls the journal let go to keep the last ones, since the last clear.
std::size_t droppedJournalEntries();
void clearJournal();

// --- Window manager ----------------------------------------------------------------
struct WindowPlacement {
    RECT rect;
    IZizurWindowInfo::WindowState state = IZizurWindowInfo::RESTORED;

    bool operator==(const WindowPlacement& other) const;
};

// A placement saved by an earlier run of the client.
void preloadWindowInfo(const std::wstring& name, const RECT& rect, IZizurWindowInfo::WindowState state);
// What is saved under the name now, or nothing (a first run).
std::optional<WindowPlacement> savedWindowInfo(const std::wstring& name);
// How often ZizurHelpers::saveWindowInfo saved under the name since the last reset.
std::size_t saveCount(const std::wstring& name);
// The windows registered now, by name.
std::map<std::wstring, HWND> registeredWindows();

// --- Callback timers ---------------------------------------------------------------
struct RunningTimer {
    int id = 0;
    UINT intervalMs = 0;
    bool periodic = false;
};
// The callback timers that have not ended, in starting order.
std::vector<RunningTimer> runningTimers();

// --- Commands ----------------------------------------------------------------------
// One runCommandByName call, with the arguments of its context at the time of the call.
struct CommandRun {
    std::string name;
    bool ran = false;          // a command of that name was registered and enabled
    bool hasContext = false;   // the caller passed a record
    bool contextFlag = false;  // the flag the record was made with
    std::map<std::wstring, std::wstring> textArguments;
    std::map<std::wstring, LONG_PTR> numberArguments;
};
// The runs since the last reset (the last 10,000 of them).
std::vector<CommandRun> commandRuns();
// How many runs were recorded since the last reset, kept or not: a reader that
// remembers it reads only the later ones with commandRunsSince.
std::size_t commandRunCount();
// The runs recorded after the first `count` that are kept (all that are kept when the
// record was reset since), and `count` becomes commandRunCount(), in one step.
std::vector<CommandRun> commandRunsSince(std::size_t& count);
// How many runs went to keep the last ones, since the last reset.
std::size_t droppedCommandRuns();
// The names of the commands registered now, in name order.
std::vector<std::string> registeredCommands();

// --- Task bar ----------------------------------------------------------------------
// Whether the desktop offers a jump list (at the start: yes). Withdrawing it drops the
// one the registry kept; offering it again makes an empty one.
void setTaskBarMenuOffered(bool offered);
// The items of the jump list's category (none without a jump list).
std::vector<TaskBarMenu::Item> taskBarMenuItems(TaskBarMenu::Category category = TaskBarMenu::Tasks);
// The user picks the item of that argument: its action is queued on the UI queue. False
// when the jump list holds no such item.
bool clickTaskBarMenuItem(const std::wstring& argument);
// The windows whose task-bar buttons are registered now.
std::vector<HWND> registeredTaskBarButtons();

// --- Process -----------------------------------------------------------------------
// Whether a screen reader runs (ProcessUtils::checkIfScreenReaderIsRunning; at the
// start: no).
void setScreenReaderRunning(bool running);
// The text of the screen reader's error box of the sign-in window while it is open.
std::optional<std::wstring> signInErrorBox();

// --- Memory logger -----------------------------------------------------------------
// The working set (in KB) that the memory logger reports instead of measuring the
// process; nothing: measure again.
void setWorkingSetKilobytes(std::optional<std::uint64_t> kilobytes);

// Back to the start: nothing saved or registered, no callback timer (running ones are
// ended), no commands or runs, an empty jump list offered, no task-bar buttons, the
// session not ending, no screen reader (and no error box of it), the memory measured, no shortcut keys (the
// keyboard hook removed), no owner-drawn menus shown, an empty journal.
void reset();

}  // namespace pluginutils::sim
