#pragma once
// Where a window goes when it is centred.

#include "win32/types.h"

namespace OQ {

// The window's rectangle moved, its size kept, so that its middle is that of `over`
// (in whole pixels: the half pixel of an odd difference is dropped), then moved back
// into `workArea` as far as its size allows: a window wider or higher than the work
// area keeps its left or top edge on the work area's.
RECT CenteredRect(const RECT& window, const RECT& over, const RECT& workArea);

}  // namespace OQ
