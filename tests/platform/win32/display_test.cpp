/*
 * Checks the simulated displays: which monitor a window belongs to, the DPI and work area it gets
 * from it, enumeration, system metrics and the high contrast setting. Tests set the monitors or
 * settings through the sim functions and then ask through the Win32 calls. Most layout tests use
 * the same pair, a primary monitor at 96 DPI and a larger one at 144 DPI to its right. Change
 * messages are observed through a hook of the base class, set once the window exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/dpi.h"
#include "win32/metrics.h"
#include "win32/monitor.h"
#include "win32/sim.h"
#include "windowtest.h"

namespace {

// The primary monitor at the origin, a second one of 144 DPI to its right.
const std::vector<win32::sim::Monitor> kTwoMonitors = {
    {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true},
    {{1920, 0, 4480, 1440}, {1920, 0, 4480, 1400}, 144, false},
};

class DisplayTest : public WindowTest {
protected:
    // Names a monitor by its primary flag alone, so "second" means any monitor that is not primary
    // and fits layouts of two. "invalid" keeps a handle that the query refuses apart from no
    // monitor at all.
    static std::string Which(HMONITOR monitor) {
        if (monitor == nullptr) {
            return "none";
        }
        MONITORINFO info;
        if (GetMonitorInfoW(monitor, &info) == FALSE) {
            return "invalid";
        }
        return (info.dwFlags & MONITORINFOF_PRIMARY) != 0 ? "primary" : "second";
    }

    // What the enumeration's callback saw: the monitor's work area and the area it was
    // given; it stops the enumeration after `stopAfter` monitors.
    struct Enumerated {
        std::vector<std::string> seen;
        // No count equals -1, so by default the enumeration runs to its end.
        int stopAfter = -1;
    };

    // The LPARAM carries the address of the caller's Enumerated record, which must outlive the
    // enumeration. Returning FALSE ends it after the monitor just recorded.
    static BOOL RecordMonitor(HMONITOR monitor, HDC, RECT* area, LPARAM data) {
        auto& enumerated = *reinterpret_cast<Enumerated*>(data);
        MONITORINFO info;
        GetMonitorInfoW(monitor, &info);
        enumerated.seen.push_back(Rect(info.rcWork) + " " + Rect(*area));
        return static_cast<int>(enumerated.seen.size()) == enumerated.stopAfter ? FALSE : TRUE;
    }
};

TEST_F(DisplayTest, TheDefaultMonitorIsPrimaryWithTheTaskBarAtTheBottom) {
    const HWND window = Create(0, {10, 10, 110, 110});
    MONITORINFO info;
    ASSERT_EQ(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info), TRUE);
    EXPECT_EQ(Rect(info.rcMonitor), Rect({0, 0, 1920, 1080}));
    EXPECT_EQ(Rect(info.rcWork), Rect({0, 0, 1920, 1040}));
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    MONITORINFO wrongSize;
    // A fresh MONITORINFO is accepted as it is, so it comes with the right size set. Any change to
    // cbSize, such as 72 here, must make the query fail.
    wrongSize.cbSize = 72;
    EXPECT_EQ(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &wrongSize), FALSE);
    EXPECT_EQ(GetMonitorInfoW(nullptr, &info), FALSE);
}

struct MonitorCase {
    const char* name;
    RECT window;
    DWORD flags;
    const char* monitor;
};

// GoogleTest finds this function by the argument's type and prints the case's name in place of its
// raw bytes.
void PrintTo(const MonitorCase& test, std::ostream* out) { *out << test.name; }

// The larger overlap wins: MostlyOnSecond has 120 of its 600 columns on the primary monitor and
// 480 on the second, MostlyOnPrimary has 420 and 80. The BelowSecond cases start at 1500, under
// the second monitor's bottom edge of 1440, so they touch neither and the flag alone decides.
const MonitorCase kMonitorCases[] = {
    {"OnPrimary", {100, 100, 500, 400}, MONITOR_DEFAULTTONEAREST, "primary"},
    {"OnSecond", {2000, 100, 2400, 400}, MONITOR_DEFAULTTONEAREST, "second"},
    {"MostlyOnSecond", {1800, 100, 2400, 400}, MONITOR_DEFAULTTONULL, "second"},
    {"MostlyOnPrimary", {1500, 100, 2000, 400}, MONITOR_DEFAULTTONULL, "primary"},
    {"BelowSecondNearest", {3000, 1500, 3200, 1600}, MONITOR_DEFAULTTONEAREST, "second"},
    {"BelowSecondPrimary", {3000, 1500, 3200, 1600}, MONITOR_DEFAULTTOPRIMARY, "primary"},
    {"BelowSecondNull", {3000, 1500, 3200, 1600}, MONITOR_DEFAULTTONULL, "none"},
    {"LeftOfPrimaryNearest", {-500, 100, -100, 400}, MONITOR_DEFAULTTONEAREST, "primary"},
};

class MonitorFromWindowTest : public DisplayTest, public ::testing::WithParamInterface<MonitorCase> {};

TEST_P(MonitorFromWindowTest, FindsTheMonitorTheWindowOverlapsMost) {
    win32::sim::setMonitors(kTwoMonitors);
    const MonitorCase& test = GetParam();
    const HWND window = Create(0, test.window);
    // Asking by window and asking by the same rectangle must agree.
    EXPECT_EQ(Which(MonitorFromWindow(window, test.flags)), test.monitor);
    EXPECT_EQ(Which(MonitorFromRect(&test.window, test.flags)), test.monitor);
    // A null rectangle gives null under every flag used here, even those that otherwise fall back
    // to a monitor.
    EXPECT_EQ(MonitorFromRect(nullptr, test.flags), nullptr);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Places, MonitorFromWindowTest, ::testing::ValuesIn(kMonitorCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DisplayTest, NoWindowLiesOnThePrimaryMonitorUnlessNullIsAskedFor) {
    // The primary monitor is put second in the list, so an answer that merely took the first
    // monitor would fail.
    win32::sim::setMonitors({kTwoMonitors[1], kTwoMonitors[0]});
    EXPECT_EQ(Which(MonitorFromWindow(nullptr, MONITOR_DEFAULTTOPRIMARY)), "primary");
    EXPECT_EQ(Which(MonitorFromWindow(reinterpret_cast<HWND>(0x7777), MONITOR_DEFAULTTONEAREST)), "primary");
    EXPECT_EQ(Which(MonitorFromWindow(nullptr, MONITOR_DEFAULTTONULL)), "none");
}

TEST_F(DisplayTest, AMinimisedWindowBelongsToTheMonitorItComesBackTo) {
    win32::sim::setMonitors(kTwoMonitors);
    const HWND window = Create(WS_OVERLAPPEDWINDOW, {2000, 100, 2400, 400});
    ShowWindow(window, SW_MINIMIZE);
    // With MONITOR_DEFAULTTONULL there is no fallback, so "second" can only come from the place
    // the window will be restored to.
    EXPECT_EQ(Which(MonitorFromWindow(window, MONITOR_DEFAULTTONULL)), "second");
}

TEST_F(DisplayTest, AWindowHasTheDpiOfItsMonitorAndItsChildrenTheirWindows) {
    win32::sim::setMonitors(kTwoMonitors);
    const HWND onPrimary = Create(0, {100, 100, 500, 400});
    const HWND onSecond = Create(0, {2000, 100, 2400, 400});
    const HWND child = Create(WS_CHILD, {0, 0, 10, 10}, onSecond);
    EXPECT_EQ(GetDpiForWindow(onPrimary), 96u);
    EXPECT_EQ(GetDpiForWindow(onSecond), 144u);
    // The child's own rectangle starts at 0,0, which would suggest the primary monitor, yet it
    // takes 144 from its parent window.
    EXPECT_EQ(GetDpiForWindow(child), 144u);
    EXPECT_EQ(GetDpiForWindow(nullptr), 0u);
    EXPECT_EQ(GetDpiForSystem(), 96u);
    // The system DPI is a setting of its own: raising it to 120 leaves a window on the 96 DPI
    // monitor at 96.
    win32::sim::setSystemDpi(120);
    EXPECT_EQ(GetDpiForSystem(), 120u);
    EXPECT_EQ(GetDpiForWindow(onPrimary), 96u);
}

TEST_F(DisplayTest, AWindowMaximisesOnTheWorkAreaOfItsMonitor) {
    win32::sim::setMonitors(kTwoMonitors);
    const HWND window = Create(WS_POPUP, {2000, 100, 2400, 400});
    ShowWindow(window, SW_MAXIMIZE);
    RECT rect;
    GetWindowRect(window, &rect);
    // The bottom is 1400, the work area's edge, and not the monitor's 1440.
    EXPECT_EQ(Rect(rect), Rect({1920, 0, 4480, 1400}));
}

TEST_F(DisplayTest, NewMonitorsAreAnnouncedToTheTopLevelWindows) {
    Create(0, {0, 0, 100, 100});
    std::vector<std::string> seen;
    m_observe = [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_DISPLAYCHANGE) {
            // wParam carries the colour depth, 32 bits, and lParam packs the width into its low
            // word and the height into its high word.
            seen.push_back(std::to_string(wParam) + " " + std::to_string(LOWORD(lParam)) + "x" +
                           std::to_string(HIWORD(lParam)));
        }
    };
    // The monitor is given as not primary on purpose, to show that a lone monitor is made primary.
    win32::sim::setMonitors({{{0, 0, 2560, 1440}, {0, 0, 2560, 1400}, 96, false}});
    EXPECT_EQ(seen, std::vector<std::string>{"32 2560x1440"});
    EXPECT_TRUE(win32::sim::monitors().front().primary);  // the only monitor is the primary one
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 2560);
}

TEST_F(DisplayTest, EnumerationVisitsTheMonitorsInTheirOrderOrThoseInTheClip) {
    win32::sim::setMonitors(kTwoMonitors);
    Enumerated all;
    EXPECT_EQ(EnumDisplayMonitors(nullptr, nullptr, &RecordMonitor, reinterpret_cast<LPARAM>(&all)), TRUE);
    EXPECT_EQ(all.seen, (std::vector<std::string>{"(0,0,1920,1040) (0,0,1920,1080)",
                                                  "(1920,0,4480,1400) (1920,0,4480,1440)"}));

    Enumerated clipped;
    // The clip lies wholly inside the second monitor, so the first is not visited. The callback
    // gets the part of the monitor within the clip, here the clip itself.
    const RECT clip{2000, 100, 2100, 200};
    EnumDisplayMonitors(nullptr, &clip, &RecordMonitor, reinterpret_cast<LPARAM>(&clipped));
    EXPECT_EQ(clipped.seen, std::vector<std::string>{"(1920,0,4480,1400) (2000,100,2100,200)"});

    Enumerated stopped;
    // The callback answers FALSE after one monitor, and the enumeration passes that on as its own
    // result. A missing callback also gives FALSE.
    stopped.stopAfter = 1;
    EXPECT_EQ(EnumDisplayMonitors(nullptr, nullptr, &RecordMonitor, reinterpret_cast<LPARAM>(&stopped)),
              FALSE);
    EXPECT_EQ(stopped.seen.size(), 1u);
    EXPECT_EQ(EnumDisplayMonitors(nullptr, nullptr, nullptr, 0), FALSE);
}

TEST_F(DisplayTest, MetricsHaveTheDesktopsValuesUntilChanged) {
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
    EXPECT_EQ(GetSystemMetrics(SM_CYFRAME), 4);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 23);
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
    // An index the desktop does not know gives 0.
    EXPECT_EQ(GetSystemMetrics(12345), 0);
    win32::sim::setSystemMetric(SM_CXFRAME, 8);
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 8);
    win32::sim::setMonitors(kTwoMonitors);
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    // The virtual screen spans both monitors: from 0 to 4480 across, and down to 1440, the bottom
    // of the taller one.
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 4480);
    EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), 1440);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);  // the primary monitor's
}

TEST_F(DisplayTest, TheFrameMetricsShapeTheClientArea) {
    win32::sim::setSystemMetric(SM_CXFRAME, 8);
    win32::sim::setSystemMetric(SM_CYCAPTION, 30);
    // This style has both a sizing frame and a caption, so both changed metrics take effect. The
    // frame's height was not changed and stays at 4.
    const HWND window = Create(WS_OVERLAPPEDWINDOW, {0, 0, 400, 300});
    RECT rect;
    GetClientRect(window, &rect);
    EXPECT_EQ(Rect(rect), Rect({0, 0, 384, 262}));  // 400 - 2 x 8; 300 - 2 x 4 - 30
}

class HighContrastTest : public DisplayTest {
protected:
    static HIGHCONTRASTW Query() {
        HIGHCONTRASTW highContrast;
        // EXPECT is used because the function returns a value, and GoogleTest's ASSERT macros work
        // only in functions returning void. The size argument is 12; the next test shows that 16
        // is refused.
        EXPECT_EQ(SystemParametersInfoW(SPI_GETHIGHCONTRAST, 12, &highContrast, 0), TRUE);
        return highContrast;
    }
};

TEST_F(HighContrastTest, TheFlagFollowsTheSettingAndAChangeIsBroadcast) {
    Create(0, {0, 0, 100, 100});
    std::vector<WPARAM> changes;
    m_observe = [&](HWND, UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_SETTINGCHANGE) {
            changes.push_back(wParam);
        }
    };
    EXPECT_EQ(Query().dwFlags & HCF_HIGHCONTRASTON, 0u);
    win32::sim::setHighContrast(true);
    EXPECT_EQ(Query().dwFlags & HCF_HIGHCONTRASTON, HCF_HIGHCONTRASTON);
    // Setting the value it already has sends nothing, so three calls make two broadcasts.
    win32::sim::setHighContrast(true);
    win32::sim::setHighContrast(false);
    EXPECT_EQ(Query().dwFlags & HCF_HIGHCONTRASTON, 0u);
    EXPECT_EQ(changes, (std::vector<WPARAM>{SPI_SETHIGHCONTRAST, SPI_SETHIGHCONTRAST}));
}

TEST_F(HighContrastTest, OnlyTheDocumentedRecordIsAnswered) {
    HIGHCONTRASTW highContrast;
    // The record and the argument agree on 16, so the refusal is due to the size itself and not to
    // a mismatch between them. The calls below fail for a missing record and for a different
    // action.
    highContrast.cbSize = 16;
    EXPECT_EQ(SystemParametersInfoW(SPI_GETHIGHCONTRAST, 16, &highContrast, 0), FALSE);
    EXPECT_EQ(SystemParametersInfoW(SPI_GETHIGHCONTRAST, 12, nullptr, 0), FALSE);
    EXPECT_EQ(SystemParametersInfoW(0x0030, 0, &highContrast, 0), FALSE);
}

}  // namespace
