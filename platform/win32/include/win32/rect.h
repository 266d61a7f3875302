#pragma once
// Rectangles and points.

#include "win32/types.h"

extern "C" {
// Whether the point lies in the rectangle: left and top inclusive, right and bottom
// exclusive.
BOOL PtInRect(const RECT* rect, POINT point);
// The rectangle that both rectangles cover, into `out`; TRUE when it is not empty. When
// they share no area (touching edges share none), `out` becomes all zero and the answer
// is FALSE. FALSE, with nothing written, for a null pointer.
BOOL IntersectRect(RECT* out, const RECT* first, const RECT* second);
}
