/*
 * Gives the process a fixed id and each thread its own: the first to ask gets 4204, the next 4208.
 */
#include "win32/process.h"

#include <atomic>

namespace {

constexpr DWORD kProcessId = 4200;
std::atomic<DWORD> g_lastThreadId{kProcessId};

}  // namespace

extern "C" {

DWORD GetCurrentProcessId() { return kProcessId; }

DWORD GetCurrentThreadId() {
    thread_local const DWORD id = g_lastThreadId += 4;
    return id;
}

}  // extern "C"
