#pragma once
// What the client knows about the machine and the process: DPI awareness, the window
// frame's DPI scaling and the process's memory use. The simulation decides each answer.

#include <string>

#include "com/hresult.h"
#include "win32/types.h"

namespace quelvoutils {

class SystemUtils {
public:
    // The versions of the operating system that the library tells apart, by their
    // numbers: a number of 10 or more is a system with the task bar's button extras
    // (overlay icons, thumbnail toolbars).
    enum WIN_OSVERSION : int {
        WIN_UNKNOWN = 0,
        WIN_7 = 7,
        WIN_8 = 8,
        WIN_8_1 = 9,
        WIN_10 = 10,
        WIN_11 = 11,
    };

    SystemUtils() = delete;

    // The operating system's version (WIN_10 until a simulation control says otherwise).
    static WIN_OSVERSION GetOSVersion();

    // Whether the process is aware of each monitor's DPI (false until a simulation
    // control says otherwise).
    static bool isPerMonitorDPI();

    // Asks the system to scale the frame (caption, borders, menus) of the top-level
    // window with its monitor's DPI. The result is the simulation's (S_OK until set);
    // every call is recorded with its window, null included.
    static HRESULT enableNonClientDpiScaling(HWND window);

    // Two texts about the process's memory use, in this order: the working set and the
    // private bytes, each as the simulation sets them ("0 KB" until set).
    static void getMemoryUsage(std::wstring& workingSet, std::wstring& privateBytes);

    // Whether the network can be used in the IP mode (the configuration's text, handed
    // over unchanged; empty for the default mode). The simulation decides (true until
    // set) and records each mode asked about (quelvoutils/networksim.h).
    static bool isNetworkConnectionAvailable(const std::wstring& ipMode);
};

}  // namespace quelvoutils
