#pragma once
// Simulation controls of the shell's side of a window: the flashing of its task-bar
// button and the documents and addresses opened through the shell. Used by tests and
// the simulated client, never by the plug-in.

#include <optional>
#include <string>
#include <vector>

#include "win32/flash.h"
#include "win32/types.h"

namespace win32::sim {

// Every FlashWindowEx call the desktop took, in order.
std::vector<FLASHWINFO> flashRequests();
// The window's last flash request; nothing when it never had one.
std::optional<FLASHWINFO> flashState(HWND window);

// One ShellExecuteW call.
struct ShellExecution {
    HWND window = nullptr;
    std::wstring operation;  // null arguments are empty texts
    std::wstring file;
    std::wstring parameters;
    std::wstring directory;
    int showCommand = 0;
};
std::vector<ShellExecution> shellExecutions();

}  // namespace win32::sim
