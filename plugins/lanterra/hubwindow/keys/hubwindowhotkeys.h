#pragma once
// The seven diagnostics and focus hot keys that the hub window registers while it is the
// active, non-minimised window.

#include "win32/types.h"

// Registers them on the window in their order; a key another application holds is left
// out (the results are not looked at).
void RegisterHubHotKeys(HWND window);
// Removes them, in the order 1, 3, 2, 4, 5, 6, 7.
void UnregisterHubHotKeys(HWND window);
