#pragma once
// The shared bodies of a screen view's window operations, over the view's library
// window: each does nothing while the window does not exist (a null handle).

#include "oq/vexaapi.h"

// Shows the window where it is and gives it the keyboard focus.
void ShowViewWindow(HVEXAWND window);
// Hides the window where it is.
void HideViewWindow(HVEXAWND window);
// Shows or hides the window (a control, a banner) where it is; the focus stays.
void ShowWindowInPlace(HVEXAWND window, bool show);
void EnableViewWindow(HVEXAWND window);
void DisableViewWindow(HVEXAWND window);
