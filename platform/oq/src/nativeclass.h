#pragma once
// Registering the native window classes of the library's windows.

#include "win32/window.h"

namespace OQ {

// Registers a class of that name and procedure; the name, or null when the desktop
// refused it. Callers keep the answer: one registration per class and process.
LPCWSTR RegisterNativeClass(LPCWSTR name, WNDPROC procedure);

}  // namespace OQ
