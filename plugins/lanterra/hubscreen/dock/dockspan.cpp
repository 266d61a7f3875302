/*
 * Finds the strip along which the dock can run: an enumeration callback collects the monitors, the
 * dock's own is taken out, and the other work areas are joined to its own one at a time. The
 * callback fills a vector local to GetMonitorRect through the pointer passed as LPARAM, which
 * works because the enumeration ends before that function returns.
 */
#include "hubscreen/dock/dockspan.h"

#include <algorithm>

#include "win32/monitor.h"

namespace {

constexpr DWORD kMonitorInfoSize = 40;

bool SameInfo(const MONITORINFO& a, const MONITORINFO& b) {
    const auto same = [](const RECT& x, const RECT& y) {
        return x.left == y.left && x.top == y.top && x.right == y.right && x.bottom == y.bottom;
    };
    return a.cbSize == b.cbSize && same(a.rcMonitor, b.rcMonitor) && same(a.rcWork, b.rcWork) &&
           a.dwFlags == b.dwFlags;
}

// Appends each monitor's information and goes on.
BOOL MonitorEnumProc(HMONITOR monitor, HDC, RECT*, LPARAM data) {
    MONITORINFO info;
    info.cbSize = kMonitorInfoSize;
    // A monitor whose information cannot be read is skipped, and the enumeration goes on.
    if (GetMonitorInfoW(monitor, &info) != FALSE) {
        reinterpret_cast<std::vector<MONITORINFO>*>(data)->push_back(info);
    }
    return TRUE;
}

// Joins the first of `others` that lies right beside `area`; whether one did.
bool JoinOne(RECT& area, std::vector<RECT>& others) {
    for (auto other = others.begin(); other != others.end(); ++other) {
        const LONG width = other->right - other->left;
        if (other->left == area.right) {
            area.right += width;
        } else if (other->right == area.left) {
            area.left -= width;
        } else {
            continue;
        }
        area.bottom = std::max(area.bottom, other->bottom);
        // The erase invalidates the iterator, so the search ends here and the caller starts a new
        // pass.
        others.erase(other);
        return true;
    }
    return false;
}

}  // namespace

RECT JoinWorkAreas(const RECT& work, std::vector<RECT> others) {
    // One pass is enough, because joining never changes the top.
    std::erase_if(others, [&work](const RECT& other) { return other.top != work.top; });
    RECT area = work;
    // From 0..1920 with others 3840..5760 and 1920..3840, the first pass joins the second and the
    // next pass the first, giving 0..5760. Each join removes an entry, so the loop ends.
    while (JoinOne(area, others)) {
    }
    return area;
}

HRESULT GetMonitorRect(HMONITOR monitor, RECT* out) {
    std::vector<MONITORINFO> all;
    MONITORINFO own;
    own.cbSize = kMonitorInfoSize;
    if (out == nullptr ||
        EnumDisplayMonitors(nullptr, nullptr, &MonitorEnumProc, reinterpret_cast<LPARAM>(&all)) == FALSE ||
        GetMonitorInfoW(monitor, &own) == FALSE) {
        return E_FAIL;
    }
    std::vector<RECT> others;
    for (const MONITORINFO& info : all) {
        if (!SameInfo(info, own)) {
            others.push_back(info.rcWork);
        }
    }
    *out = JoinWorkAreas(own.rcWork, std::move(others));
    return S_OK;
}
