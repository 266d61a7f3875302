#include "win32/shellsim.h"

#include "shellrecords.h"

namespace win32::sim {

std::vector<FLASHWINFO> flashRequests() { return ShellRecords::instance().flashes(); }

std::optional<FLASHWINFO> flashState(HWND window) {
    std::optional<FLASHWINFO> last;
    for (const FLASHWINFO& info : ShellRecords::instance().flashes()) {
        if (info.hwnd == window) {
            last = info;
        }
    }
    return last;
}

std::vector<ShellExecution> shellExecutions() { return ShellRecords::instance().executions(); }

}  // namespace win32::sim
