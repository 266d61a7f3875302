/*
 * Does the arithmetic for the browser view's size and zoom, without windows or state. An engine's
 * report first becomes a size at 96 dpi, which is then scaled to the window's DPI; the zoom is
 * handled apart from it, in percent.
 */
#include "browser/browsersizing.h"

#include <limits>

namespace {

constexpr int kUnitDpi = 96;
constexpr int kLeastReportedSide = 200;
constexpr int kDefaultWidth = 400;
constexpr float kHeightForWidth = 1.5F;
constexpr unsigned int kLeastZoom = 50;
constexpr unsigned int kMostZoom = 1000;
constexpr unsigned int kLeastWrittenBackZoom = 25;

}  // namespace

int EffectiveDpi(int dpi) { return dpi > 0 ? dpi : kUnitDpi; }

BrowserSize ContentSizeFor(int reportedWidth, int reportedHeight) {
    // The limit itself counts as too small: 200 by 300 gives 400 by 300, and 500 by 150 gives 500
    // by 750.
    const int width = reportedWidth > kLeastReportedSide ? reportedWidth : kDefaultWidth;
    const int height = reportedHeight > kLeastReportedSide
                           ? reportedHeight
                           : static_cast<int>(static_cast<float>(width) * kHeightForWidth);
    return {width, height};
}

BrowserSize ScaledBrowserSize(BrowserSize size, int dpi) {
    // At 144 dpi the scale is 1.5, so 400 by 600 becomes 600 by 900.
    const float scale = static_cast<float>(EffectiveDpi(dpi)) / static_cast<float>(kUnitDpi);
    return {static_cast<int>(static_cast<float>(size.width) * scale),
            static_cast<int>(static_cast<float>(size.height) * scale)};
}

bool IsZoomInRange(unsigned int percent) { return percent >= kLeastZoom && percent <= kMostZoom; }

bool IsZoomWrittenBack(unsigned int percent) { return percent > kLeastWrittenBackZoom; }

unsigned int RescaledZoom(unsigned int percent, int newDpi, int oldDpi) {
    // 100 percent going from 96 to 144 dpi gives 150; a new DPI of 0 or less gives 0.
    const double scaled = static_cast<double>(percent) * static_cast<double>(newDpi > 0 ? newDpi : 0) /
                          static_cast<double>(EffectiveDpi(oldDpi));
    constexpr double kMost = static_cast<double>(std::numeric_limits<unsigned int>::max());
    // Converting a double beyond the target's range is undefined in C++, hence the cap.
    return scaled < kMost ? static_cast<unsigned int>(scaled) : std::numeric_limits<unsigned int>::max();
}
