#pragma once
// Simulation controls of the shell's side of a window: the flashing of its task-bar
// button and the documents and addresses opened through the shell. Used by tests and
// the simulated client, never by the plug-in.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "win32/flash.h"
#include "win32/types.h"

namespace win32::sim {

// Every FlashWindowEx call the desktop took, in order (the last 10,000 of them).
std::vector<FLASHWINFO> flashRequests();
// The window's last flash request; nothing when it never had one.
std::optional<FLASHWINFO> flashState(HWND window);
// How many flash requests went to keep the last ones, since the last reset.
std::size_t droppedFlashRequests();

// One ShellExecuteW call.
struct ShellExecution {
    HWND window = nullptr;
    std::wstring operation;  // null arguments are empty texts
    std::wstring file;
    std::wstring parameters;
    std::wstring directory;
    int showCommand = 0;
};
// Every ShellExecuteW call, in order (the last 10,000 of them).
std::vector<ShellExecution> shellExecutions();
// How many calls were recorded since the last reset, kept or not: a reader that
// remembers it reads only the later ones with shellExecutionsSince.
std::size_t shellExecutionCount();
// The calls recorded after the first `count` that are kept (all that are kept when the
// record was reset since), and `count` becomes shellExecutionCount(), in one step.
std::vector<ShellExecution> shellExecutionsSince(std::size_t& count);
// How many calls went to keep the last ones, since the last reset.
std::size_t droppedShellExecutions();

}  // namespace win32::sim
