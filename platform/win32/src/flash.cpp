/*
 * Takes a flash request when its cbSize matches and its window exists, and hands it to
 * ShellRecords. The request is journalled whether it is taken or not.
 */
#include "win32/flash.h"

#include "desktop.h"
#include "format.h"
#include "journal.h"
#include "shellrecords.h"
#include "windowmanager.h"

namespace {

constexpr UINT kRecordSize = 20;

// FLASHW_TIMERNOFG contains the bit of FLASHW_TIMER and must come first, since FlagsText strips
// the bits it has named: 0xE gives "FLASHW_TIMERNOFG|FLASHW_TRAY".
constexpr win32::FlagName kFlashFlagNames[] = {{FLASHW_TIMERNOFG, "FLASHW_TIMERNOFG"},
                                               {FLASHW_TIMER, "FLASHW_TIMER"},
                                               {FLASHW_TRAY, "FLASHW_TRAY"},
                                               {FLASHW_CAPTION, "FLASHW_CAPTION"}};

}  // namespace

extern "C" BOOL FlashWindowEx(const FLASHWINFO* info) {
    if (info == nullptr) {
        win32::Journal::instance().record("FlashWindowEx", "null", "FALSE");
        return FALSE;
    }
    const bool taken = info->cbSize == kRecordSize && win32::Desktop::instance().isWindow(info->hwnd);
    // The result tells whether the window was active before the call, so FALSE does not mean that
    // the request was refused.
    const bool wasActive = taken && win32::WindowManager::instance().active() == info->hwnd;
    win32::Journal::instance().record(
        "FlashWindowEx",
        win32::Arguments(
            win32::HandleText(info->hwnd),
            info->dwFlags == FLASHW_STOP ? "FLASHW_STOP" : win32::FlagsText(info->dwFlags, kFlashFlagNames),
            info->uCount, info->dwTimeout),
        win32::BoolText(wasActive));
    if (taken) {
        win32::ShellRecords::instance().addFlash(*info);
    }
    return wasActive ? TRUE : FALSE;
}
