/*
 * Keeps the session-ending flag and computes window rectangles; nothing here moves a window.
 * Fitting treats the horizontal and the vertical side alike, through one helper. When the monitor
 * cannot be queried, the caller's own rectangle stands in for the answer.
 */
#include "pluginutils/windowutils.h"

#include <algorithm>
#include <atomic>

#include "journal.h"
#include "journaltext.h"
#include "win32/activation.h"
#include "win32/monitor.h"
#include "win32/window.h"

namespace pluginutils {
namespace {

// Atomic, so that threads can set and read it without a lock.
std::atomic<bool> g_sessionEnding{false};

// The start and the length of one side of the rectangle inside [low, high).
struct Span {
    LONG start = 0;
    LONG length = 0;
};

// Shortens the span to the allowed fraction of the room, then moves it inside the margins. With 0
// to 1920, margin 10 and fraction 0.5, a span at 1900 of length 800 keeps its length (the limit is
// 960) and moves to 1110.
Span FitSpan(Span span, LONG low, LONG high, int margin, double maxFraction) {
    const LONG room = high - low;
    const auto limit = static_cast<LONG>(room * maxFraction);
    span.length = std::min(span.length, std::max<LONG>(limit, 0));
    // Without room for both margins, the span is centred and the margins are given up. This also
    // keeps the bounds of std::clamp below in order, which it requires.
    if (span.length + 2 * margin > room) {
        span.start = low + (room - span.length) / 2;
        return span;
    }
    span.start = std::clamp(span.start, low + margin, high - margin - span.length);
    return span;
}

}  // namespace

void WindowUtils::setIsSessionEnding(bool ending) {
    Journal::instance().record("WindowUtils.setIsSessionEnding(" + BoolText(ending) + ")");
    g_sessionEnding = ending;
}

bool WindowUtils::isSessionEnding() { return g_sessionEnding; }

HWND WindowUtils::GetTopParent(HWND window) {
    // Climbs until a window has no parent; a null window gives null.
    HWND top = window;
    for (HWND parent = top == nullptr ? nullptr : GetParent(top); parent != nullptr;
         parent = GetParent(parent)) {
        top = parent;
    }
    return top;
}

RECT WindowUtils::GetMonitorWorkingAreaFromRect(const RECT& rect) {
    MONITORINFO info;
    if (GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info) == FALSE) {
        return rect;
    }
    return info.rcWork;
}

RECT WindowUtils::AdjustWindowPosition(const RECT& rect, const RECT& workArea, int margin,
                                       double maxFraction) {
    const Span x =
        FitSpan({rect.left, rect.right - rect.left}, workArea.left, workArea.right, margin, maxFraction);
    const Span y =
        FitSpan({rect.top, rect.bottom - rect.top}, workArea.top, workArea.bottom, margin, maxFraction);
    return RECT{x.start, y.start, x.start + x.length, y.start + y.length};
}

RECT WindowUtils::CenterRectOnOccupiedMonitor(const RECT& rect) {
    MONITORINFO info;
    // The occupied monitor is taken to be the one with the foreground window, or else the primary
    // one.
    if (GetMonitorInfoW(MonitorFromWindow(GetForegroundWindow(), MONITOR_DEFAULTTOPRIMARY), &info) == FALSE) {
        return rect;
    }
    const RECT& area = info.rcWork;
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    const LONG left = area.left + (area.right - area.left - width) / 2;
    const LONG top = area.top + (area.bottom - area.top - height) / 2;
    return RECT{left, top, left + width, top + height};
}

RECT WindowUtils::AdjustWindowPosition(const RECT& rect, int margin, double maxFraction) {
    return AdjustWindowPosition(rect, GetMonitorWorkingAreaFromRect(rect), margin, maxFraction);
}

}  // namespace pluginutils
