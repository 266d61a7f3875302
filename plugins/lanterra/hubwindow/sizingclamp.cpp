/*
 * Judges a sizing drag by the edge being pulled and replaces a rectangle that is too low.
 */
#include "hubwindow/sizingclamp.h"

#include "win32/messages.h"

bool SizingExceedsMinimum(WPARAM edge, int width, int height, int minimumWidth, int minimumHeight) {
    switch (edge) {
        case WMSZ_LEFT:
        case WMSZ_RIGHT:
            return width > minimumWidth;
        case WMSZ_TOP:
        case WMSZ_BOTTOM:
            return height > minimumHeight;
        case WMSZ_TOPLEFT:
        case WMSZ_TOPRIGHT:
        case WMSZ_BOTTOMLEFT:
        case WMSZ_BOTTOMRIGHT:
            return width > minimumWidth || height > minimumHeight;
        default:
            return false;
    }
}

RECT HoldMinimumHeight(const RECT& dragged, LONG windowTop, int minimumHeight) {
    if (dragged.bottom - dragged.top >= minimumHeight) {
        return dragged;
    }
    // With a minimum of 450 and a window top of 100, a dragged height of 300 becomes 100 to 550;
    // left and right stay as dragged.
    return RECT{dragged.left, windowTop, dragged.right, windowTop + minimumHeight};
}
