/*
 * Keeps one process-wide atomic flag, off at start, so threads can read it without a lock.
 */
#include "common/screenreadersupport.h"

#include <atomic>

namespace {

std::atomic<bool> g_screenReaderSupportEnabled{false};

}  // namespace

bool IsScreenReaderSupportEnabled() { return g_screenReaderSupportEnabled.load(); }

void SetScreenReaderSupportEnabled(bool enabled) { g_screenReaderSupportEnabled = enabled; }
