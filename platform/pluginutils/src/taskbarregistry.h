#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "pluginutils/taskbarbutton.h"
#include "pluginutils/taskbarmenu.h"
#include "win32/types.h"

namespace pluginutils {

// The task-bar registry of the process: the jump list while the desktop offers one and
// the buttons by window handle.
class TaskBarRegistry {
public:
    static TaskBarRegistry& instance();

    std::shared_ptr<TaskBarMenu> menu() const;
    void setMenuOffered(bool offered);
    void registerButton(std::shared_ptr<TaskBarButton> button);
    void unregisterButton(const std::shared_ptr<TaskBarButton>& button);
    std::shared_ptr<TaskBarButton> button(HWND window) const;
    std::vector<HWND> buttonWindows() const;
    void reset();

private:
    TaskBarRegistry();

    mutable std::mutex m_mutex;
    std::shared_ptr<TaskBarMenu> m_menu;
    std::map<HWND, std::shared_ptr<TaskBarButton>> m_buttons;
};

}  // namespace pluginutils
