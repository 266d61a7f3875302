#pragma once
// The debugger output: each text handed to OutputDebugStringA is kept as it is given,
// whether or not a debugger is attached (win32/kernelsim.h reads them back).

#include "win32/types.h"

extern "C" {
// A null text writes nothing.
void OutputDebugStringA(LPCSTR text);
}
