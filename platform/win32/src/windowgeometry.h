#pragma once
// The places and sizes of windows, as pure functions over values.

#include "win32/types.h"

namespace win32 {

// The system metrics that a window's frame is made of.
struct FrameMetrics {
    LONG cxFrame = 0;
    LONG cyFrame = 0;
    LONG cxFixedFrame = 0;
    LONG cyFixedFrame = 0;
    LONG cxBorder = 0;
    LONG cyBorder = 0;
    LONG cyCaption = 0;
};

// How far the client area lies inside the window's rectangle on each side.
struct Insets {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

// The frame that the style gives (WS_THICKFRAME, else WS_DLGFRAME, else WS_BORDER) on
// every side, and with WS_CAPTION the caption at the top.
Insets FrameInsets(DWORD style, const FrameMetrics& metrics);
// The client size; a minimised window has none.
SIZE ClientSize(const RECT& window, const Insets& insets, bool minimized);
// The client area's upper-left corner, in the coordinates of the window's rectangle.
POINT ClientOrigin(const RECT& window, const Insets& insets);
// A minimised window lies far off the screen, with the minimised size.
RECT MinimizedRect(SIZE size);
// A maximised window covers `area` with its client area and caption; its frame lies
// outside.
RECT MaximizedRect(const RECT& area, DWORD style, const FrameMetrics& metrics);
// The rectangle with its size scaled from one DPI to another, its top-left kept.
RECT ScaledRect(const RECT& rect, UINT fromDpi, UINT toDpi);

}  // namespace win32
