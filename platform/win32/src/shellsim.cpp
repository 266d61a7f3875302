/*
 * Gives simulation code free functions over the shell records, each a direct call to the single
 * instance, which does the locking; two calls in a row may therefore see different states if
 * another thread records in between.
 */
#include "win32/shellsim.h"

#include "shellrecords.h"

namespace win32::sim {

std::vector<FLASHWINFO> flashRequests() { return ShellRecords::instance().flashes(); }

std::optional<FLASHWINFO> flashState(HWND window) { return ShellRecords::instance().lastFlash(window); }

std::size_t droppedFlashRequests() { return ShellRecords::instance().droppedFlashes(); }

std::vector<ShellExecution> shellExecutions() { return ShellRecords::instance().executions(); }

std::size_t shellExecutionCount() { return ShellRecords::instance().executionCount(); }

std::vector<ShellExecution> shellExecutionsSince(std::size_t& count) {
    return ShellRecords::instance().executionsSince(count);
}

std::size_t droppedShellExecutions() { return ShellRecords::instance().droppedExecutions(); }

}  // namespace win32::sim
