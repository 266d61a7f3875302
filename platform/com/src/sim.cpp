/*
 * Lets a simulation drive and inspect the one TaskbarShell. Two functions also send the window a
 * message under the shell's process id, to mimic a rebuilt button or a click; the others pass
 * straight through. Results set here are read when a list object next makes the matching call.
 */
#include "com/sim.h"

#include "taskbarshell.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace com::sim {
namespace {

constexpr DWORD kUnclickable = THBF_DISABLED | THBF_HIDDEN | THBF_NONINTERACTIVE;

}  // namespace

std::optional<TaskbarButtonState> taskbarButton(HWND window) {
    return TaskbarShell::instance().button(window);
}

std::vector<std::string> taskbarJournal() { return TaskbarShell::instance().journal(); }

std::size_t droppedTaskbarJournalLines() { return TaskbarShell::instance().droppedJournalLines(); }

void clearTaskbarJournal() { TaskbarShell::instance().clearJournal(); }

std::size_t liveTaskbarLists() { return TaskbarShell::instance().liveLists(); }

void setTaskbarListAvailable(bool available) { TaskbarShell::instance().setAvailable(available); }

void setTaskbarListInitResult(HRESULT result) { TaskbarShell::instance().setInitResult(result); }

void setOverlayIconResult(HRESULT result) { TaskbarShell::instance().setOverlayResult(result); }

void recreateTaskbarButton(HWND window) {
    // The old entry goes first: a window that answers the message by adding its toolbar again
    // would otherwise be refused with E_INVALIDARG.
    TaskbarShell::instance().forget(window);
    win32::sim::sendMessage(window, RegisterWindowMessageW(L"TaskbarButtonCreated"), 0, 0,
                            win32::sim::kShellProcessId);
}

bool clickThumbnailButton(HWND window, UINT id) {
    // This is a copy, so the shell's lock is free while the window handles the click and may call
    // back into the task bar.
    const auto state = TaskbarShell::instance().button(window);
    if (!state) {
        return false;
    }
    for (const ThumbnailButton& button : state->buttons) {
        // One unclickable flag is enough to refuse the click, and then no message is sent.
        if (button.id == id && (button.flags & kUnclickable) == 0) {
            win32::sim::sendMessage(window, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), THBN_CLICKED), 0,
                                    win32::sim::kShellProcessId);
            return true;
        }
    }
    return false;
}

void reset() { TaskbarShell::instance().reset(); }

}  // namespace com::sim
