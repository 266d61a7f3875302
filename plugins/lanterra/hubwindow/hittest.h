#pragma once
// Hit testing of the hub window's resizing borders (the window draws its own frame) and
// the sizing cursors over them.

#include "win32/types.h"

// The width of the resizing borders at a DPI (0 counts as 96): 3 at the sides and 6 at
// the top and bottom at 96 dpi, scaled and rounded down after adding 0.4895833.
struct BorderWidths {
    int sides = 0;
    int topAndBottom = 0;
};
BorderWidths HitTestBorders(int dpi);

// The hit-test code of a screen point in the window rectangle: a border or corner
// (HTLEFT ... HTBOTTOMRIGHT, left and right swapped when the window is mirrored), HTCLIENT
// inside, and HTNOWHERE where the borders overlap (a window narrower or lower than two
// borders).
int HitTestCode(POINT point, const RECT& window, BorderWidths borders, bool rightToLeft);

// The system cursor over a border or corner (hit codes HTLEFT to HTBOTTOMRIGHT; the two
// diagonals swapped when mirrored), or null for any other code.
LPCWSTR SizingCursor(int hitCode, bool rightToLeft);
