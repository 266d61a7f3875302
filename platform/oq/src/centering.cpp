#include "centering.h"

#include <algorithm>

namespace OQ {

namespace {

// The start of a span of `length` centred on [first, last), kept within [low, high).
LONG CenteredStart(LONG length, LONG first, LONG last, LONG low, LONG high) {
    const LONG start = first + (last - first - length) / 2;
    return std::max(low, std::min(start, high - length));
}

}  // namespace

RECT CenteredRect(const RECT& window, const RECT& over, const RECT& workArea) {
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    const LONG left = CenteredStart(width, over.left, over.right, workArea.left, workArea.right);
    const LONG top = CenteredStart(height, over.top, over.bottom, workArea.top, workArea.bottom);
    return RECT{left, top, left + width, top + height};
}

}  // namespace OQ
