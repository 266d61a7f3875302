/*
 * Centres a rectangle on its parent without changing its size.
 */
#include "pluginutils/zizurhelpers.h"

namespace pluginutils {

namespace {

// In a parent from 100 to 500, a length of 200 starts at 200, and a length of 600 at 0, outside
// the parent.
LONG CentredStart(LONG parentStart, LONG parentEnd, LONG length) {
    return parentStart + (parentEnd - parentStart - length) / 2;
}

}  // namespace

void ZizurHelpers::centerRectangle(const RECT& parent, RECT& rectangle) {
    // The size is taken before the edges are overwritten.
    const LONG width = rectangle.right - rectangle.left;
    const LONG height = rectangle.bottom - rectangle.top;
    rectangle.left = CentredStart(parent.left, parent.right, width);
    rectangle.top = CentredStart(parent.top, parent.bottom, height);
    rectangle.right = rectangle.left + width;
    rectangle.bottom = rectangle.top + height;
}

}  // namespace pluginutils
