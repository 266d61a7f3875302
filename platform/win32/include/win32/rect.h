#pragma once
// Rectangles and points.

#include "win32/types.h"

extern "C" {
// Whether the point lies in the rectangle: left and top inclusive, right and bottom
// exclusive.
BOOL PtInRect(const RECT* rect, POINT point);
}
