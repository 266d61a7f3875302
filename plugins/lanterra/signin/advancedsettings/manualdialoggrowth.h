#pragma once
// How the advanced settings dialog grows to fit its content, once per display. The
// growth is the height of the account list, plus that of the tallest server screen
// (from its top to the bottom of its rows), plus that of the "Login server:" label, in
// the library's 96-dpi units with each edge truncated, scaled to the dialog's DPI. The
// dialog (already centred over its parent when asked) moves up by half the growth and
// grows by all of it; it never moves above the top of its monitor's work area.

#include <vector>

#include "win32/types.h"

// Two edges of a control as the library reports them.
struct LayoutSpan {
    float top = 0;
    float bottom = 0;
};

struct ManualDialogPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// `dpi` 0 counts as 96.
int ManualDialogGrowth(LayoutSpan accounts, const std::vector<LayoutSpan>& serverScreens,
                       LayoutSpan loginLabel, UINT dpi);
ManualDialogPlacement GrowManualDialog(const RECT& dialog, int growth, const RECT& workArea);
