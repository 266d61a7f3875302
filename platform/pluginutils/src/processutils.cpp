/*
 * Holds the screen reader flag as a process-wide atomic, so it can be set and read from different
 * threads without a lock, and records message box closing as a journal entry.
 */
#include "pluginutils/processutils.h"

#include <atomic>

#include "journal.h"
#include "screenreaderstate.h"

namespace pluginutils {
namespace {

std::atomic<bool> g_screenReaderRunning{false};

}  // namespace

bool ProcessUtils::checkIfScreenReaderIsRunning() { return g_screenReaderRunning; }

void SetScreenReaderRunning(bool running) { g_screenReaderRunning = running; }

void ProcessUtils::closeAllJawsErrorMessageBoxes() {
    Journal::instance().record("ProcessUtils.closeAllJawsErrorMessageBoxes()");
}

}  // namespace pluginutils
