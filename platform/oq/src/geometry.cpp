/*
 * Converts between library units and pixels through the ratio of the DPI to 96.
 */
#include "geometry.h"

#include <cmath>

#include "win32/window.h"

namespace OQ {

namespace {

constexpr int kUnitDpi = 96;

}  // namespace

int EffectiveDpi(int dpi) { return dpi > 0 ? dpi : kUnitDpi; }

LONG ToPixels(float units, int dpi) {
    // At 144 dpi, 13 units are 19.5 pixels and become 20.
    return static_cast<LONG>(std::lround(static_cast<double>(units) * EffectiveDpi(dpi) / kUnitDpi));
}

float ToUnits(LONG pixels, int dpi) {
    return static_cast<float>(static_cast<double>(pixels) * kUnitDpi / EffectiveDpi(dpi));
}

VEXARECTF TopRect(HWND native, int dpi) {
    RECT rect;
    // A window whose rectangle cannot be read gives an empty rectangle.
    if (!GetWindowRect(native, &rect)) {
        return VEXARECTF{};
    }
    return VEXARECTF{0, 0, ToUnits(rect.right - rect.left, dpi), ToUnits(rect.bottom - rect.top, dpi)};
}

}  // namespace OQ
