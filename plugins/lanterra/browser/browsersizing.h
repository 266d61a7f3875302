#pragma once
// The browser view's sizes and zoom as pure functions over values: the browser's size at
// 96 dpi from what the engine reports, that size at a DPI, and the zoom range.

struct BrowserSize {
    int width = 0;
    int height = 0;
    bool operator==(const BrowserSize&) const = default;
};

// A reported width above 200 is kept, else 400; a reported height above 200 is kept,
// else one and a half times the width, truncated.
BrowserSize ContentSizeFor(int reportedWidth, int reportedHeight);

// The size times DPI / 96 (96 for a DPI of 0 or less), in single precision, each side
// truncated toward zero.
BrowserSize ScaledBrowserSize(BrowserSize size, int dpi);

// The view shows the engine's zoom when it lies from 50 to 1000 percent; else it sets
// kDefaultZoom.
inline constexpr unsigned int kDefaultZoom = 100;
bool IsZoomInRange(unsigned int percent);

// A zoom above 25 percent goes back to the engine when the browser is hidden or closed.
bool IsZoomWrittenBack(unsigned int percent);

// The zoom after the window's DPI changed from `oldDpi` (96 when 0 or less) to `newDpi`,
// truncated.
unsigned int RescaledZoom(unsigned int percent, int newDpi, int oldDpi);

// The DPI a window counts with: 96 when it reports none.
int EffectiveDpi(int dpi);
