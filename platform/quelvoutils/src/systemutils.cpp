/*
 * Answers the client's questions about the system from SystemState, so the results are what a test
 * has set and not those of the real machine.
 */
#include "quelvoutils/systemutils.h"

#include "systemstate.h"

namespace quelvoutils {

bool SystemUtils::isPerMonitorDPI() { return SystemState::instance().perMonitorDpi(); }

SystemUtils::WIN_OSVERSION SystemUtils::GetOSVersion() {
    // The cast does not check that the number is a known version.
    return static_cast<WIN_OSVERSION>(SystemState::instance().osVersion());
}

HRESULT SystemUtils::enableNonClientDpiScaling(HWND window) {
    return SystemState::instance().enableNonClientDpiScaling(window);
}

void SystemUtils::getMemoryUsage(std::wstring& workingSet, std::wstring& privateBytes) {
    SystemState::instance().memoryUsage(workingSet, privateBytes);
}

}  // namespace quelvoutils
