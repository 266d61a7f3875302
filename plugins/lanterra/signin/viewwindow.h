#pragma once
// The shared bodies of a screen view's window operations, over the view's library
// window: each does nothing while the window does not exist (a null handle).

#include "oq/vexaapi.h"

// Shows the window where it is and gives it the keyboard focus.
void ShowViewWindow(HVEXAWND window);
// Hides the window where it is.
void HideViewWindow(HVEXAWND window);
void EnableViewWindow(HVEXAWND window);
// Shows or hides an element of a view's window where it is, leaving the focus alone.
void ShowElement(HVEXAWND element, bool shown);
void DisableViewWindow(HVEXAWND window);
