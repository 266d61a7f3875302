/*
 * Computes window rectangles from styles, metrics and DPI without touching any window. FrameInsets
 * gives the border widths that the client area and maximized calculations build on.
 */
#include "windowgeometry.h"

#include <algorithm>

#include "win32/messages.h"
#include "win32/muldiv.h"

namespace win32 {

Insets FrameInsets(DWORD style, const FrameMetrics& metrics) {
    Insets insets;
    if ((style & WS_THICKFRAME) != 0) {
        insets = Insets{metrics.cxFrame, metrics.cyFrame, metrics.cxFrame, metrics.cyFrame};
    } else if ((style & WS_DLGFRAME) != 0) {
        insets =
            Insets{metrics.cxFixedFrame, metrics.cyFixedFrame, metrics.cxFixedFrame, metrics.cyFixedFrame};
    } else if ((style & WS_BORDER) != 0) {
        insets = Insets{metrics.cxBorder, metrics.cyBorder, metrics.cxBorder, metrics.cyBorder};
    }
    // WS_CAPTION is made of WS_BORDER and WS_DLGFRAME, so both bits must be set; a plain nonzero
    // test would give a caption to a window with just a border.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        insets.top += metrics.cyCaption;
    }
    return insets;
}

SIZE ClientSize(const RECT& window, const Insets& insets, bool minimized) {
    if (minimized) {
        return SIZE{0, 0};
    }
    return SIZE{std::max<LONG>(0, window.right - window.left - insets.left - insets.right),
                std::max<LONG>(0, window.bottom - window.top - insets.top - insets.bottom)};
}

POINT ClientOrigin(const RECT& window, const Insets& insets) {
    return POINT{window.left + insets.left, window.top + insets.top};
}

RECT MinimizedRect(SIZE size) {
    constexpr LONG kOffScreen = -32000;
    return RECT{kOffScreen, kOffScreen, kOffScreen + size.cx, kOffScreen + size.cy};
}

RECT MaximizedRect(const RECT& area, DWORD style, const FrameMetrics& metrics) {
    FrameMetrics frameOnly = metrics;
    // The frame is pushed outside the area but the caption must stay visible, so its height is
    // removed. An 8 pixel frame turns 0 to 1920 into -8 to 1928.
    frameOnly.cyCaption = 0;
    const Insets frame = FrameInsets(style, frameOnly);
    return RECT{area.left - frame.left, area.top - frame.top, area.right + frame.right,
                area.bottom + frame.bottom};
}

RECT ScaledRect(const RECT& rect, UINT fromDpi, UINT toDpi) {
    // A source DPI of 0 counts as 96, which also avoids a division by zero. From 96 to 144 a width
    // of 800 becomes 1200, while the top left corner stays.
    const auto from = static_cast<int>(fromDpi == 0 ? 96 : fromDpi);
    const auto to = static_cast<int>(toDpi);
    return RECT{rect.left, rect.top, rect.left + MulDiv(rect.right - rect.left, to, from),
                rect.top + MulDiv(rect.bottom - rect.top, to, from)};
}

}  // namespace win32
