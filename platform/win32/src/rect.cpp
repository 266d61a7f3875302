#include "win32/rect.h"

extern "C" BOOL PtInRect(const RECT* rect, POINT point) {
    if (rect == nullptr) {
        return FALSE;
    }
    const bool inside =
        point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
    return inside ? TRUE : FALSE;
}
