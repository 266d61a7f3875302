#pragma once
// The ids of the calling process and thread. The process has the fixed id 4200; each
// thread gets the next multiple of four above it the first time it asks (the first
// thread 4204), and keeps it for its life.

#include "win32/types.h"

extern "C" {
DWORD GetCurrentProcessId();
DWORD GetCurrentThreadId();
}
