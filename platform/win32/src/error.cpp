/*
 * Keeps one last-error code per thread, zero until that thread sets it.
 */
#include "win32/error.h"

namespace {

thread_local DWORD t_lastError = 0;

}  // namespace

extern "C" {

DWORD GetLastError() { return t_lastError; }

void SetLastError(DWORD code) { t_lastError = code; }

}  // extern "C"
