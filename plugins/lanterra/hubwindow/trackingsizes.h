#pragma once
// The hub window's sizes: the layouts' minimum tracking sizes and the sizes it is given,
// in 96-dpi units scaled to the window's DPI; frame and caption from the system metrics.

#include "win32/types.h"

namespace HubWindowSizes {
inline constexpr SIZE SignIn{380, 635};                 // the sign-in layout's size and minimum
inline constexpr SIZE SignInRestoredMinimum{380, 450};  // when a saved RESTORED placement is applied
inline constexpr SIZE HubMinimumClassic{310, 450};
inline constexpr SIZE HubMinimumOneWindow{600, 450};
inline constexpr SIZE DefaultClassic{380, 635};
inline constexpr SIZE DefaultOneWindow{1100, 720};
inline constexpr SIZE RestoreSize{300, 700};  // pixels, never scaled
inline constexpr SIZE MainArea{300, 580};     // the main area before the hub screen reports one
}  // namespace HubWindowSizes

// What the minimum of the hub layout depends on.
struct HubLayoutSizes {
    SIZE layoutMinimum = HubWindowSizes::HubMinimumClassic;
    SIZE mainArea = HubWindowSizes::MainArea;
    SIZE sideArea{0, 0};
    bool oneWindowMode = false;
};

// The frame and caption sizes of the system metrics.
struct FrameMetrics {
    int frameWidth = 0;     // SM_CXFRAME
    int frameHeight = 0;    // SM_CYFRAME
    int captionHeight = 0;  // SM_CYCAPTION
};

FrameMetrics CurrentFrameMetrics();

// `value` at `dpi` (0 counts as 96): unchanged at 96, otherwise MulDiv(value, dpi, 96).
int ScaleByDpi(int value, int dpi);

// The hub layout's minimum outer width: the layout minimum, in one-window mode at least
// the area width (the main area alone above 560, else main and side area) plus 480;
// scaled, plus the frame on both sides.
int MinTrackWidth(const HubLayoutSizes& sizes, int dpi, const FrameMetrics& metrics);
// The larger of the layout minimum and the main area's height, scaled, plus caption and
// frame.
int MinTrackHeight(const HubLayoutSizes& sizes, int dpi, const FrameMetrics& metrics);
int SignInMinTrackWidth(int dpi, const FrameMetrics& metrics);
int SignInMinTrackHeight(int dpi, const FrameMetrics& metrics);
