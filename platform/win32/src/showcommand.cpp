/*
 * Works out what a show command does to a window without touching the window. The command is first
 * looked up as a rule of visibility, size and activation, and the rule is then applied to a copy
 * of the current state. The caller gets the new state and the activation to carry out, or nothing
 * for an unknown command.
 */
#include "showcommand.h"

#include "win32/messages.h"

namespace win32 {
namespace {

// Keep leaves the size state as it is, while Restored depends on it: a minimized window may go
// back to maximized.
enum class Size { Keep, Normal, Minimized, Maximized, Restored };

struct CommandRule {
    bool visible;
    Size size;
    ShowActivation activation;
};

std::optional<CommandRule> RuleOf(int command) {
    switch (command) {
        case SW_HIDE:
            return CommandRule{false, Size::Keep, ShowActivation::Deactivate};
        case SW_SHOWNORMAL:
        case SW_SHOWDEFAULT:
            return CommandRule{true, Size::Normal, ShowActivation::Activate};
        case SW_SHOWMINIMIZED:
            return CommandRule{true, Size::Minimized, ShowActivation::Activate};
        case SW_SHOWMAXIMIZED:
            return CommandRule{true, Size::Maximized, ShowActivation::Activate};
        case SW_SHOWNOACTIVATE:
            return CommandRule{true, Size::Normal, ShowActivation::None};
        case SW_SHOW:
            return CommandRule{true, Size::Keep, ShowActivation::Activate};
        case SW_MINIMIZE:
        case SW_FORCEMINIMIZE:
            return CommandRule{true, Size::Minimized, ShowActivation::Deactivate};
        case SW_SHOWMINNOACTIVE:
            return CommandRule{true, Size::Minimized, ShowActivation::None};
        case SW_SHOWNA:
            return CommandRule{true, Size::Keep, ShowActivation::None};
        case SW_RESTORE:
            return CommandRule{true, Size::Restored, ShowActivation::Activate};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<ShowPlan> PlanShowWindow(const ShowState& current, int command) {
    const std::optional<CommandRule> rule = RuleOf(command);
    if (!rule) {
        return std::nullopt;
    }
    ShowState next = current;
    next.visible = rule->visible;
    // Taken from the current state, since the cases below overwrite the flags in the copy.
    const bool backToMaximized = current.minimized && current.restoreToMaximized;
    switch (rule->size) {
        case Size::Keep:
            break;
        case Size::Normal:
            next.minimized = false;
            next.maximized = false;
            break;
        case Size::Minimized:
            next.minimized = true;
            next.maximized = false;
            // A window already minimized keeps what it remembered, because its maximized flag is
            // false by then. Maximized, then SW_MINIMIZE twice, still remembers true, and
            // SW_RESTORE makes it maximized again; reading the maximized flag each time would lose
            // that at the second step.
            next.restoreToMaximized = current.minimized ? current.restoreToMaximized : current.maximized;
            break;
        case Size::Maximized:
            next.minimized = false;
            next.maximized = true;
            break;
        case Size::Restored:
            next.minimized = false;
            // Restoring a window that is not minimized clears its maximized flag, so a maximized
            // window becomes normal.
            next.maximized = backToMaximized;
            break;
    }
    // The memory is valid only while the window is minimized. Hiding a minimized window keeps it,
    // as SW_HIDE leaves the size alone, but SW_SHOWNORMAL drops it, so a later minimize and
    // restore ends at normal size.
    if (!next.minimized) {
        next.restoreToMaximized = false;
    }
    return ShowPlan{next, rule->activation};
}

}  // namespace win32
