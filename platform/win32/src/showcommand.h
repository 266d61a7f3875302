#pragma once
// What a ShowWindow command does to a window's state, as a pure function.

#include <optional>

namespace win32 {

struct ShowState {
    bool visible = false;
    bool minimized = false;
    bool maximized = false;
    bool restoreToMaximized = false;  // a minimised window that was maximised before
};

enum class ShowActivation { None, Activate, Deactivate };

struct ShowPlan {
    ShowState next;
    ShowActivation activation = ShowActivation::None;
};

// Nothing for a command that does not exist.
std::optional<ShowPlan> PlanShowWindow(const ShowState& current, int command);

}  // namespace win32
