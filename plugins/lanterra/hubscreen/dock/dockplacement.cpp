/*
 * Computes the dock's geometry from values alone: sizes are scaled to the DPI, a place becomes a
 * position along its edge, and that position is put on the edge line and turned into a rectangle.
 * Placing and the correction of moves use the same edge lines, the margin beyond the span, so a
 * placed dock is not shifted off its line by a later correction. Nothing is kept between calls; a
 * changed position or edge is handed back in the result.
 */
#include "hubscreen/dock/dockplacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/leadinginteger.h"
#include "win32/muldiv.h"

namespace {

constexpr int kDefaultDpi = 96;
constexpr int kSlidOutWidth = 400;
constexpr int kSlideDistance = 332;
constexpr int kHeight = 68;
constexpr int kMargin = 10;

int Scaled(int value, int dpi) { return MulDiv(value, dpi, kDefaultDpi); }

// A position far outside any screen is clamped onto it later; it must still be a number.
int Truncated(double value) {
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // Both limits are exact as doubles, so a clamped value fits an int.
    return static_cast<int>(std::trunc(std::clamp(value, kLowest, kHighest)));
}

}  // namespace

DockSizes DockSizesAt(int dpi) {
    const int at = dpi > 0 ? dpi : kDefaultDpi;
    // At 120 dpi the widths are 500 and 500 - 415 = 85. Subtracting the scaled distance keeps the
    // two widths exactly one slide apart despite the rounding.
    return DockSizes{Scaled(kSlidOutWidth, at), Scaled(kSlidOutWidth, at) - Scaled(kSlideDistance, at),
                     Scaled(kHeight, at), Scaled(kMargin, at)};
}

int ComputeEdgePosition(int low, int high, int length, double fraction) {
    // From 0 to 1920 with length 68 and fraction 0.14 this is trunc(268.8 - 34) = 234.
    const int position =
        low + Truncated((static_cast<double>(high) - low) * fraction - static_cast<double>(length) / 2);
    if (position < low) {
        return low;
    }
    return position + length > high ? high - length : position;
}

POINT OnEdgeLine(POINT position, DockEdge edge, const RECT& span, SIZE size, int margin) {
    if (edge == DockEdge::Top) {
        position.y = span.top - margin;
    } else {
        position.x = span.right - size.cx + margin;
    }
    return position;
}

POINT FixedPlacePosition(const DockPlace& place, const RECT& work, const RECT& span, SIZE size, int margin) {
    const double fraction = place.fraction.value_or(kDefaultDockPlace.fraction.value_or(0));
    // The coordinate left at 0 here is filled in by OnEdgeLine.
    const POINT along = place.edge == DockEdge::Top
                            ? POINT{ComputeEdgePosition(work.left, work.right, size.cy, fraction), 0}
                            : POINT{0, ComputeEdgePosition(work.top, work.bottom, size.cy, fraction)};
    return OnEdgeLine(along, place.edge, span, size, margin);
}

DockRect DockRectAt(POINT position, const RECT& span, DockEdge edge, const DockSizes& sizes, bool slidOut) {
    const int width = slidOut ? sizes.slidOutWidth : sizes.slidInWidth;
    if (edge == DockEdge::Top && position.x >= span.right + sizes.margin - width) {
        // With the span ending at 1920, margin 10 and width 400, an x of 1700 becomes 1530.
        position.x = span.right + sizes.margin - width;
    } else if (edge == DockEdge::Right && position.y >= span.bottom - sizes.height) {
        position.y = span.bottom - sizes.height + sizes.margin;
    }
    return DockRect{position, RECT{position.x, position.y, position.x + width, position.y + sizes.height}};
}

DockMove CorrectDockMove(POINT wanted, DockEdge edge, const RECT& span, SIZE client, int margin) {
    const int minX = span.left - margin;
    const int maxX = span.right + margin - client.cx;
    const int minY = span.top - margin;
    const int maxY = span.bottom - client.cy + margin;
    if (edge == DockEdge::Top) {
        wanted.x = std::max(wanted.x, minX);
        // With a client 68 wide, margin 10 and a span ending at 1920, the turn comes at x = 1862.
        if (wanted.x >= maxX) {
            wanted.x = maxX;
            edge = DockEdge::Right;
        }
        wanted.y = minY;
        // Returning here keeps the new edge from being tested in the same call: y is now minY,
        // which would turn the dock straight back to the top.
        return DockMove{wanted, edge};
    }
    wanted.x = maxX;
    if (wanted.y <= minY) {
        wanted.y = minY;
        edge = DockEdge::Top;
    }
    wanted.y = std::min(wanted.y, maxY);
    return DockMove{wanted, edge};
}

// A percentage far beyond 100 puts the window far off the screen, where the position
// handler takes it back onto the edge; its rectangle stays within the numbers.
std::optional<RECT> ManualPositionRect(std::wstring_view text, const RECT& primaryWork, SIZE client) {
    if (text.empty()) {
        return std::nullopt;
    }
    const double width = static_cast<double>(primaryWork.right) - primaryWork.left;
    // The text "50" on a work area from 0 to 1920 with a client 400 wide gives 960 - 200 = 760.
    const double x = width * LeadingInteger(text) / 100.0 + primaryWork.left - client.cx / 2;
    // Leaves room for the width, so that left + client.cx does not overflow.
    const int left = std::min(Truncated(x), std::numeric_limits<int>::max() - client.cx);
    return RECT{left, 0, left + client.cx, client.cy};
}
