/*
 * Holds one flash record for a window and reuses it for each request, so starting and stopping
 * differ only in the flags and count written before the call.
 */
#include "hubwindow/tray/taskbaricon.h"

#include "common/hostlog.h"
#include "win32/window.h"

namespace {

constexpr UINT kFlashCount = 4;

}  // namespace

std::shared_ptr<TaskBarIcon> TaskBarIcon::initFlashInfo(HWND window, IPluginRuntime* runtime) {
    HostLog({runtime, LogLevel::Detail, "TaskBarIcon::initFlashInfo"}, L"initFlashInfo()");
    return std::make_shared<TaskBarIcon>(window, runtime);
}

TaskBarIcon::TaskBarIcon(HWND window, IPluginRuntime* runtime) : m_runtime(runtime) { m_info.hwnd = window; }

bool TaskBarIcon::setFlashingState(bool flash) {
    HostLog({m_runtime, LogLevel::Trace, "TaskBarIcon::setFlashingState"}, L"setFlashingState( ",
            flash ? L"true" : L"false", L" )");
    m_info.dwFlags = flash ? FLASHW_TRAY | FLASHW_TIMER : FLASHW_STOP;
    m_info.uCount = flash ? kFlashCount : 0;
    // The handle is the one captured at construction; once that window is gone this yields false,
    // though the flash call is still made.
    const bool reachesWindow = IsWindow(m_info.hwnd) != FALSE;
    FlashWindowEx(&m_info);
    return reachesWindow;
}
