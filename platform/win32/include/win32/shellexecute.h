#pragma once
// Opening a document or an address with the program the desktop associates with it.
// Nothing is ever launched here: each call is recorded (win32/shellsim.h) and succeeds.

#include "win32/types.h"

extern "C" {
// Returns a value above 32 (success), as on the original platform. Recorded with every
// argument.
HINSTANCE ShellExecuteW(HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                        int showCommand);
}
