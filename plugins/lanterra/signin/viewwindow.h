#pragma once
// The shared bodies of a screen view's window operations, over the view's library
// window: each does nothing while the window does not exist (a null handle).

#include <memory>

#include "oq/vexaapi.h"
#include "oq/wndmsgmap.h"
#include "signin/ivisualwindow.h"

// Makes a view's window from the layout object `templateId` as a child of the sign-in
// frame, with `factory` (the view's message map) attached; null when the parent is no
// VexaWindowHandle, holds no window, or the window was not made.
HVEXAWND CreateViewWindow(const std::shared_ptr<IVisualWindow>& parent, UINT templateId,
                          OQ::CWndMsgMap* factory);

// Shows the window where it is and gives it the keyboard focus.
void ShowViewWindow(HVEXAWND window);
// Hides the window where it is.
void HideViewWindow(HVEXAWND window);
// Shows or hides the window (a control, a banner) where it is; the focus stays.
void ShowWindowInPlace(HVEXAWND window, bool show);
void EnableViewWindow(HVEXAWND window);
void DisableViewWindow(HVEXAWND window);
