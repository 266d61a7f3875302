#pragma once
// Interactive sizing of the hub window (WM_SIZING): whether the user drags beyond the
// minimum, and the dragged rectangle held at the minimum height. The width is not held.

#include "win32/types.h"

// Whether the drag of that edge (WMSZ_LEFT ... WMSZ_BOTTOMRIGHT) goes beyond the minimum:
// the sides by the width, top and bottom by the height, a corner by either. False for
// any other edge value.
bool SizingExceedsMinimum(WPARAM edge, int width, int height, int minimumWidth, int minimumHeight);

// The dragged rectangle, or, when it is lower than the minimum height, the rectangle
// whose top is the window's current top and whose bottom lies the minimum height below.
RECT HoldMinimumHeight(const RECT& dragged, LONG windowTop, int minimumHeight);
