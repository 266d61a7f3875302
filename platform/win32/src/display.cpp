/*
 * Holds the monitor layout, the system metrics, the high contrast flag and the system DPI of the
 * simulated desktop behind one lock. A monitor handle is a fixed base plus an index into the list,
 * so after setMonitors the same handle names whatever monitor now stands at that position. A
 * metric comes from a value set by setMetric if there is one, then from the fixed table, and last
 * from the monitor layout.
 */
#include "display.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "win32/metrics.h"
#include "win32/monitor.h"

namespace win32 {
namespace {

constexpr std::uintptr_t kFirstMonitorHandle = 0x00A00001;

std::vector<sim::Monitor> DefaultMonitors() {
    return {sim::Monitor{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true}};
}

// The metrics of a desktop at 96 DPI that do not follow from the monitors.
const std::map<int, int> kFixedMetrics = {
    {SM_CYCAPTION, 23},   {SM_CXBORDER, 1},    {SM_CYBORDER, 1},      {SM_CXFIXEDFRAME, 3},
    {SM_CYFIXEDFRAME, 3}, {SM_CXFRAME, 4},     {SM_CYFRAME, 4},       {SM_CXPADDEDBORDER, 4},
    {SM_CXICON, 32},      {SM_CYICON, 32},     {SM_CXSMICON, 16},     {SM_CYSMICON, 16},
    {SM_CXMINTRACK, 136}, {SM_CYMINTRACK, 39}, {SM_CXMINIMIZED, 160}, {SM_CYMINIMIZED, 28},
};

std::int64_t OverlapArea(const RECT& a, const RECT& b) {
    const std::int64_t width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const std::int64_t height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    // Both sides must be positive: rectangles apart in both directions, say by 10 and 20, would
    // otherwise multiply to an overlap of 200.
    return width > 0 && height > 0 ? width * height : 0;
}

// The space between two ranges, 0 when they touch or overlap: 0 to 100 and 150 to 200 are 50
// apart. Widening before the subtraction keeps distant LONG values from overflowing.
std::int64_t Gap(LONG lowA, LONG highA, LONG lowB, LONG highB) {
    if (highA <= lowB) {
        return static_cast<std::int64_t>(lowB) - highA;
    }
    if (highB <= lowA) {
        return static_cast<std::int64_t>(lowA) - highB;
    }
    return 0;
}

// Squares order the same way as the distances themselves, so no root is needed. Gaps of 30 and 40
// give 2500.
std::int64_t SquaredDistance(const RECT& a, const RECT& b) {
    const std::int64_t dx = Gap(a.left, a.right, b.left, b.right);
    const std::int64_t dy = Gap(a.top, a.bottom, b.top, b.bottom);
    return dx * dx + dy * dy;
}

// An empty rectangle counts as the pixel at its top-left corner.
RECT AtLeastOnePixel(RECT rect) {
    rect.right = std::max(rect.right, rect.left + 1);
    rect.bottom = std::max(rect.bottom, rect.top + 1);
    return rect;
}

// The first monitor marked primary, or index 0 when none is marked.
std::size_t PrimaryIndex(const std::vector<sim::Monitor>& monitors) {
    const auto primary =
        std::find_if(monitors.begin(), monitors.end(), [](const sim::Monitor& m) { return m.primary; });
    return primary == monitors.end() ? 0 : static_cast<std::size_t>(primary - monitors.begin());
}

HMONITOR HandleOf(std::size_t index) { return reinterpret_cast<HMONITOR>(kFirstMonitorHandle + index); }

}  // namespace

Display& Display::instance() {
    static Display display;
    return display;
}

Display::Display() : m_monitors(DefaultMonitors()) {}

std::vector<sim::Monitor> Display::monitors() const {
    std::lock_guard lock(m_mutex);
    return m_monitors;
}

void Display::setMonitors(std::vector<sim::Monitor> monitors) {
    // The list must not become empty, because derivedMetric takes its front and its primary entry
    // without a check.
    if (monitors.empty()) {
        monitors = DefaultMonitors();
    }
    const std::size_t primary = PrimaryIndex(monitors);
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        // Leaves exactly one monitor marked: the flags false, true, true become false, true,
        // false.
        monitors[i].primary = i == primary;
    }
    std::lock_guard lock(m_mutex);
    m_monitors = std::move(monitors);
}

HMONITOR Display::monitorFor(const RECT& rect, DWORD flags) const {
    // An empty rectangle has no area and would not overlap even the monitor it lies on.
    const RECT area = AtLeastOnePixel(rect);
    std::lock_guard lock(m_mutex);
    std::int64_t bestOverlap = 0;
    std::size_t best = 0;
    for (std::size_t i = 0; i < m_monitors.size(); ++i) {
        const std::int64_t overlap = OverlapArea(area, m_monitors[i].rect);
        // On equal overlap the lower index wins. A window from 1900 to 2000 over monitors that
        // meet at 1920 has 20 columns on the left one and 80 on the right, so the right one is
        // chosen.
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = i;
        }
    }
    if (bestOverlap > 0) {
        return HandleOf(best);
    }
    if (flags == MONITOR_DEFAULTTOPRIMARY) {
        return HandleOf(PrimaryIndex(m_monitors));
    }
    // Here the rectangle touches no monitor, and any flag other than the two defaults gives null.
    if (flags != MONITOR_DEFAULTTONEAREST) {
        return nullptr;
    }
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < m_monitors.size(); ++i) {
        const std::int64_t distance = SquaredDistance(area, m_monitors[i].rect);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return HandleOf(best);
}

HMONITOR Display::primary() const {
    std::lock_guard lock(m_mutex);
    return HandleOf(PrimaryIndex(m_monitors));
}

std::vector<HMONITOR> Display::handles() const {
    std::lock_guard lock(m_mutex);
    std::vector<HMONITOR> all;
    for (std::size_t i = 0; i < m_monitors.size(); ++i) {
        all.push_back(HandleOf(i));
    }
    return all;
}

std::optional<sim::Monitor> Display::monitor(HMONITOR handle) const {
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    std::lock_guard lock(m_mutex);
    // The lower bound is tested first because the unsigned subtraction would wrap below it. With
    // two monitors 0x00A00001 and 0x00A00002 are known and 0x00A00003 is not.
    if (value < kFirstMonitorHandle || value - kFirstMonitorHandle >= m_monitors.size()) {
        return std::nullopt;
    }
    return m_monitors[value - kFirstMonitorHandle];
}

int Display::metric(int index) const {
    {
        // The lock ends with this block, since derivedMetric takes it again.
        std::lock_guard lock(m_mutex);
        const auto set = m_metrics.find(index);
        if (set != m_metrics.end()) {
            return set->second;
        }
    }
    const auto fixed = kFixedMetrics.find(index);
    return fixed != kFixedMetrics.end() ? fixed->second : derivedMetric(index);
}

int Display::derivedMetric(int index) const {
    std::lock_guard lock(m_mutex);
    const sim::Monitor& primary = m_monitors[PrimaryIndex(m_monitors)];
    // The box around all monitors starts from a real one, because starting from zeros would
    // stretch it to the origin. Monitors spanning -1280 to 0 and 0 to 1920 give a left edge of
    // -1280 and a width of 3200.
    RECT virtualScreen = m_monitors.front().rect;
    for (const sim::Monitor& monitor : m_monitors) {
        virtualScreen.left = std::min(virtualScreen.left, monitor.rect.left);
        virtualScreen.top = std::min(virtualScreen.top, monitor.rect.top);
        virtualScreen.right = std::max(virtualScreen.right, monitor.rect.right);
        virtualScreen.bottom = std::max(virtualScreen.bottom, monitor.rect.bottom);
    }
    // Reads the overrides directly, as the lock is already held, so a frame size set by setMetric
    // also changes the largest track size. The default monitor gives 1920 + 2 * 4 = 1928 for
    // SM_CXMAXTRACK.
    const auto frame = [this](int frameIndex) {
        const auto set = m_metrics.find(frameIndex);
        return set != m_metrics.end() ? set->second : kFixedMetrics.at(frameIndex);
    };
    switch (index) {
        case SM_CXSCREEN:
            return primary.rect.right - primary.rect.left;
        case SM_CYSCREEN:
            return primary.rect.bottom - primary.rect.top;
        case SM_XVIRTUALSCREEN:
            return virtualScreen.left;
        case SM_YVIRTUALSCREEN:
            return virtualScreen.top;
        case SM_CXVIRTUALSCREEN:
            return virtualScreen.right - virtualScreen.left;
        case SM_CYVIRTUALSCREEN:
            return virtualScreen.bottom - virtualScreen.top;
        case SM_CXMAXTRACK:
            return virtualScreen.right - virtualScreen.left + 2 * frame(SM_CXFRAME);
        case SM_CYMAXTRACK:
            return virtualScreen.bottom - virtualScreen.top + 2 * frame(SM_CYFRAME);
        case SM_CMONITORS:
            return static_cast<int>(m_monitors.size());
        default:
            return 0;
    }
}

// The value also hides metrics derived from the monitors, such as SM_CXSCREEN, until reset clears
// it.
void Display::setMetric(int index, int value) {
    std::lock_guard lock(m_mutex);
    m_metrics[index] = value;
}

bool Display::highContrast() const {
    std::lock_guard lock(m_mutex);
    return m_highContrast;
}

bool Display::setHighContrast(bool on) {
    std::lock_guard lock(m_mutex);
    // Stores the new state and tells whether it differs from the old one, in a single step under
    // the lock.
    return std::exchange(m_highContrast, on) != on;
}

UINT Display::systemDpi() const {
    std::lock_guard lock(m_mutex);
    return m_systemDpi;
}

void Display::setSystemDpi(UINT dpi) {
    std::lock_guard lock(m_mutex);
    m_systemDpi = dpi;
}

void Display::reset() {
    std::lock_guard lock(m_mutex);
    m_monitors = DefaultMonitors();
    m_metrics.clear();
    m_highContrast = false;
    m_systemDpi = 96;
}

}  // namespace win32
