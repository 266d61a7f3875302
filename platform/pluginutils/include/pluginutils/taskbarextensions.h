#pragma once
// The process's task-bar registry: the application's jump list, and the task-bar
// buttons of windows by window handle.

#include <memory>

#include "pluginutils/taskbarbutton.h"
#include "pluginutils/taskbarmenu.h"
#include "win32/types.h"

namespace pluginutils {

class TaskBarExtensions {
public:
    TaskBarExtensions() = delete;

    // The jump list, or an empty reference when the desktop offers none. The registry
    // keeps it; a caller may hold it weakly.
    static std::shared_ptr<TaskBarMenu> getTaskBarMenu();
    // Registers the button under its window handle, replacing the button registered
    // for that window before; an empty button is ignored.
    static void registerTaskBarButton(std::shared_ptr<TaskBarButton> button);
    // Removes the button, under whichever window it was registered.
    static void unregisterTaskBarButton(std::shared_ptr<TaskBarButton> button);
    // The button registered for the window, or an empty reference.
    static std::shared_ptr<TaskBarButton> getTaskBarButton(HWND window);
};

}  // namespace pluginutils
