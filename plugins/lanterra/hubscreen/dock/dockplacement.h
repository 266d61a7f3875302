#pragma once
// Where the docked window goes, as values: its sizes at a DPI, the places that
// "DockedWindowPosition" names, the position along an edge, the rectangle at the current
// position, the correction of every move onto its edge (the corner between the top and
// the right edge turns it), and the place an older manual position gives.

#include <optional>
#include <string_view>

#include "common/globalconstants.h"
#include "win32/types.h"

// The sizes at 96 dpi, each scaled on its own with MulDiv to the window's DPI.
struct DockSizes {
    int slidOutWidth;  // 400: the full window
    int slidInWidth;   // 400 - 332: the square that shows only the hub button
    int height;        // 68: also the square's length along the edge
    int margin;        // 10: the shadow border, which overhangs the screen edge
};
// At `dpi` (0 counts as 96).
DockSizes DockSizesAt(int dpi);

enum class DockEdge { Top, Right };

// A value of "DockedWindowPosition": its edge and, for the six fixed places, the
// fraction of the work area at which the middle of the slid-in square lies; a place the
// user chose by dragging has none (its position is the saved one).
struct DockPlace {
    const wchar_t* value;
    DockEdge edge;
    std::optional<double> fraction;
};
// "TopLeft", "TopRight", "TopCenter", "RightTop", "RightMiddle", "RightBottom",
// "PositionUserDefinedTop" and "PositionUserDefinedRight", in the order they are tested.
inline constexpr DockPlace kDockPlaces[] = {
    {SettingValues::TopLeft, DockEdge::Top, 0.14},
    {SettingValues::TopRight, DockEdge::Top, 0.86},
    {SettingValues::TopCenter, DockEdge::Top, 0.5},
    {SettingValues::RightTop, DockEdge::Right, 0.14},
    {SettingValues::RightMiddle, DockEdge::Right, 0.5},
    {SettingValues::RightBottom, DockEdge::Right, 0.86},
    {SettingValues::PositionUserDefinedTop, DockEdge::Top, std::nullopt},
    {SettingValues::PositionUserDefinedRight, DockEdge::Right, std::nullopt},
};
// The place the dock takes with nothing saved and no fixed place configured.
inline constexpr DockPlace kDefaultDockPlace = kDockPlaces[2];

// Along one edge of a work area from `low` to `high`: low + trunc((high - low) *
// fraction - length / 2), kept so that the `length` from it lies between low and high.
int ComputeEdgePosition(int low, int high, int length, double fraction);

// `position` moved onto the edge line of `span` for a window of `size`: on the top edge
// its top the margin above the span's top, on the right edge its right the margin beyond
// the span's right.
POINT OnEdgeLine(POINT position, DockEdge edge, const RECT& span, SIZE size, int margin);

// The top-left corner of a fixed place for a window of `size`: along the edge by the
// fraction of `work` (the square as long as the window is high), on the edge line of
// `span`.
POINT FixedPlacePosition(const DockPlace& place, const RECT& work, const RECT& span, SIZE size, int margin);

// The dock's rectangle at `position`, slid out or in, with the position it may correct:
// on the top edge the window ends at most the margin beyond the span's right, on the
// right edge its square that low lies the margin below the span's bottom.
struct DockRect {
    POINT position;
    RECT rect;
};
DockRect DockRectAt(POINT position, const RECT& span, DockEdge edge, const DockSizes& sizes, bool slidOut);

// Every move of the dock corrected onto its edge: `client` is the window's client size
// now. On the top edge x stays within the span (the margin beyond either end) and y on
// the edge line; reaching the right end turns the dock to the right edge. On the right
// edge x is on the edge line and y within the span; reaching the top turns it to the
// top edge.
struct DockMove {
    POINT position;
    DockEdge edge;
};
DockMove CorrectDockMove(POINT wanted, DockEdge edge, const RECT& span, SIZE client, int margin);

// The saved rectangle of an older manual position: `text` a percentage of the primary
// work area's width (its leading integer) at which the window's middle lies, at the top;
// nothing for an empty text.
std::optional<RECT> ManualPositionRect(std::wstring_view text, const RECT& primaryWork, SIZE client);
