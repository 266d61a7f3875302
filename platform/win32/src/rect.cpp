/*
 * Tests points against rectangles and intersects rectangles, treating the right and bottom edges
 * as outside.
 */
#include "win32/rect.h"

#include <algorithm>

// With left 0 and right 10, x = 9 is inside and x = 10 is not.
extern "C" BOOL PtInRect(const RECT* rect, POINT point) {
    if (rect == nullptr) {
        return FALSE;
    }
    const bool inside =
        point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
    return inside ? TRUE : FALSE;
}

extern "C" BOOL IntersectRect(RECT* out, const RECT* first, const RECT* second) {
    if (out == nullptr || first == nullptr || second == nullptr) {
        return FALSE;
    }
    const RECT common{std::max(first->left, second->left), std::max(first->top, second->top),
                      std::min(first->right, second->right), std::min(first->bottom, second->bottom)};
    // Rectangles that merely touch share no area and count as disjoint; the output is then zeroed.
    if (common.left >= common.right || common.top >= common.bottom) {
        *out = RECT{};
        return FALSE;
    }
    *out = common;
    return TRUE;
}
