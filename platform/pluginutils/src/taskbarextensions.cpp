/*
 * Forwards task-bar requests to the process-wide TaskBarRegistry and journals the menu request and
 * the button changes. Looking up a button by window leaves no journal entry.
 */
#include "pluginutils/taskbarextensions.h"

#include <utility>

#include "journal.h"
#include "journaltext.h"
#include "taskbarregistry.h"

namespace pluginutils {
namespace {

std::string ButtonText(const std::shared_ptr<TaskBarButton>& button) {
    // A null button is legal here and reads "null" in the journal; the registry then ignores it.
    return button ? HandleText(button->GetWindowHandle()) : "null";
}

}  // namespace

std::shared_ptr<TaskBarMenu> TaskBarExtensions::getTaskBarMenu() {
    Journal::instance().record("TaskBarExtensions.getTaskBarMenu()");
    return TaskBarRegistry::instance().menu();
}

void TaskBarExtensions::registerTaskBarButton(std::shared_ptr<TaskBarButton> button) {
    // The entry must be written first, because the next line moves the button away.
    Journal::instance().record("TaskBarExtensions.registerTaskBarButton(" + ButtonText(button) + ")");
    TaskBarRegistry::instance().registerButton(std::move(button));
}

void TaskBarExtensions::unregisterTaskBarButton(std::shared_ptr<TaskBarButton> button) {
    Journal::instance().record("TaskBarExtensions.unregisterTaskBarButton(" + ButtonText(button) + ")");
    TaskBarRegistry::instance().unregisterButton(button);
}

std::shared_ptr<TaskBarButton> TaskBarExtensions::getTaskBarButton(HWND window) {
    return TaskBarRegistry::instance().button(window);
}

}  // namespace pluginutils
