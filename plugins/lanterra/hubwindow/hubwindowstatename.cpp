/*
 * Maps a window state number to a fixed label; the results are string literals, so callers never
 * free them, and an unlisted number gets a placeholder, not null.
 */
#include "hubwindow/hubwindowstatename.h"

#include "pluginutils/izizurwindowinfo.h"

using pluginutils::IZizurWindowInfo;

const wchar_t* HubWindowStateName(std::int32_t state) {
    switch (state) {
        case IZizurWindowInfo::CLOSED:
            return L"CLOSED (0)";
        case IZizurWindowInfo::RESTORED:
            return L"RESTORED (NORMAL 1)";
        case IZizurWindowInfo::MINIMIZED:
            return L"MINIMIZED (2)";
        case IZizurWindowInfo::MAXIMIZED:
            return L"MAXIMIZED (3)";
        default:
            return L"<UNKNOWN>";
    }
}
