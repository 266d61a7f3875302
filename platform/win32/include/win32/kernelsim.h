#pragma once
// Simulation controls of the kernel objects and the modules: other processes' named
// events, the modules that other code of the process has loaded (another plug-in of the
// client, with its exports), and the debugger output. Used by tests and the simulated
// client, never by the plug-in.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "win32/module.h"
#include "win32/types.h"

namespace win32::sim {

// Another process creates the named event (or opens it, when it exists) and holds a
// handle to it until closeNamedEvent.
void createNamedEvent(const std::wstring& name, bool manualReset = false);
// The other process closes its handle; the event goes when no handle is left. False
// when the other process holds none.
bool closeNamedEvent(const std::wstring& name);

struct NamedEventState {
    bool signalled = false;
    std::size_t signals = 0;  // SetEvent calls that found it
    std::size_t handlesOfThisProcess = 0;
    bool heldByOtherProcess = false;
};
// The event of that name; nothing when no such event exists.
std::optional<NamedEventState> namedEvent(const std::wstring& name);
// Open handles of this process, of every event.
std::size_t openEventHandles();

// A module that the process has loaded from `path` (for example another plug-in's
// library), with the functions it exports by name. The handle lies apart from the real
// modules'; GetModuleHandleW finds the module by its file name, GetModuleFileNameW
// gives the path and GetProcAddress the exports.
HMODULE loadModule(const std::wstring& path, std::map<std::string, FARPROC> exports = {});
// The module is unloaded; false when it is no module loaded with loadModule.
bool unloadModule(HMODULE module);

// The texts written with OutputDebugStringA since the last clear (or reset), oldest
// first; the last 10,000 are kept.
std::vector<std::string> debugOutput();
void clearDebugOutput();

}  // namespace win32::sim
