#pragma once
// Between the library's units (pixels at 96 dpi, as floats) and pixels at a DPI.

#include "oq/vexaapi.h"

namespace OQ {

// The DPI that conversions use: 96 for an unknown (0 or negative) DPI.
int EffectiveDpi(int dpi);

// Units to pixels, rounded to the nearest pixel, halves away from zero.
LONG ToPixels(float units, int dpi);

// Pixels to units.
float ToUnits(LONG pixels, int dpi);

// The rectangle of the top of a tree: 0, 0 and the native window's size in units.
VEXARECTF TopRect(HWND native, int dpi);

}  // namespace OQ
