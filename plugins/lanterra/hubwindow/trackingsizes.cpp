/*
 * Computes minimum outer window sizes: layout sizes are chosen in 96-dpi units, then scaled, and
 * the frame and caption are added last. Those metrics go in unscaled, so callers must pass them in
 * pixels.
 */
#include "hubwindow/trackingsizes.h"

#include <algorithm>

#include "win32/metrics.h"
#include "win32/muldiv.h"

namespace {

constexpr int kDefaultDpi = 96;
// Above this main-area width the side area does not count.
constexpr LONG kMainAreaAlone = 560;
// What one-window mode adds to the area width.
constexpr LONG kOneWindowExtraWidth = 480;

}  // namespace

FrameMetrics CurrentFrameMetrics() {
    return FrameMetrics{GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME),
                        GetSystemMetrics(SM_CYCAPTION)};
}

int ScaleByDpi(int value, int dpi) {
    if (dpi == 0 || dpi == kDefaultDpi) {
        return value;
    }
    return MulDiv(value, dpi, kDefaultDpi);
}

int MinTrackWidth(const HubLayoutSizes& sizes, int dpi, const FrameMetrics& metrics) {
    // In one-window mode a main area of 300 and a side area of 200 give 500, plus 480 is 980. At
    // 144 dpi that is 1470, and a frame of 4 makes it 1478.
    const LONG area =
        sizes.mainArea.cx > kMainAreaAlone ? sizes.mainArea.cx : sizes.mainArea.cx + sizes.sideArea.cx;
    LONG width = sizes.layoutMinimum.cx;
    if (sizes.oneWindowMode) {
        width = std::max(width, area + kOneWindowExtraWidth);
    }
    return ScaleByDpi(width, dpi) + 2 * metrics.frameWidth;
}

int MinTrackHeight(const HubLayoutSizes& sizes, int dpi, const FrameMetrics& metrics) {
    // Unlike the width, the height depends neither on one-window mode nor on the side area.
    const LONG height = std::max(sizes.layoutMinimum.cy, sizes.mainArea.cy);
    return ScaleByDpi(height, dpi) + metrics.captionHeight + 2 * metrics.frameHeight;
}

int SignInMinTrackWidth(int dpi, const FrameMetrics& metrics) {
    return ScaleByDpi(HubWindowSizes::SignIn.cx, dpi) + 2 * metrics.frameWidth;
}

int SignInMinTrackHeight(int dpi, const FrameMetrics& metrics) {
    return ScaleByDpi(HubWindowSizes::SignIn.cy, dpi) + metrics.captionHeight + 2 * metrics.frameHeight;
}
