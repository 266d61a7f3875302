#pragma once
// Simulation control of the keyboard state that GetKeyState reports (win32/input.h):
// a test holds a key down (Shift for Shift+Tab, say) while it sends the desktop's key
// messages itself, and lets it go again. Used by tests and the simulated client, never
// by the plug-in. win32::sim::reset() lets every key go.

#include "win32/types.h"

namespace win32::sim {

// From now on GetKeyState(key) reports the key down (negative) or up (0), until the key
// is set again or pressKey presses and releases it.
void setKeyDown(UINT key, bool down);

}  // namespace win32::sim
