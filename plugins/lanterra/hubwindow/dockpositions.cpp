/*
 * Maps a dock-position menu command to its settings text; the results are string literals, so
 * callers must not free them, and have to check for null before use.
 */
#include "hubwindow/dockpositions.h"

const wchar_t* DockPositionValue(HubMenuCommand command) {
    switch (command) {
        case AlignDockTopLeftCommand:
            return L"TopLeft";
        case AlignDockTopRightCommand:
            return L"TopRight";
        case AlignDockTopCenterCommand:
            return L"TopCenter";
        case AlignDockRightTopCommand:
            return L"RightTop";
        case AlignDockRightMiddleCommand:
            return L"RightMiddle";
        case AlignDockRightBottomCommand:
            return L"RightBottom";
        default:
            return nullptr;
    }
}
