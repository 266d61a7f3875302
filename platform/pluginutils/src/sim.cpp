/*
 * Gives a simulation one set of free functions to read and steer the process-wide state behind the
 * plugin utilities. Most calls go straight to one singleton, which does its own work; only the
 * task-bar menu functions and reset combine several steps. Call reset between independent runs,
 * since the state otherwise carries over from one to the next.
 */
#include "pluginutils/sim.h"

#include "activitystate.h"
#include "commandregistry.h"
#include "fteregistry.h"
#include "journal.h"
#include "ownerdrawnmenurecords.h"
#include "pluginutils/windowutils.h"
#include "screenreaderstate.h"
#include "shortcutregistry.h"
#include "signinerrorbox.h"
#include "taskbarregistry.h"
#include "telephonysettings.h"
#include "timerregistry.h"
#include "win32/uiqueue.h"
#include "windowstore.h"
#include "workingset.h"

namespace pluginutils::sim {

bool WindowPlacement::operator==(const WindowPlacement& other) const {
    // RECT is a plain C struct without its own equality, so the four edges are compared one by
    // one.
    return rect.left == other.rect.left && rect.top == other.rect.top && rect.right == other.rect.right &&
           rect.bottom == other.rect.bottom && state == other.state;
}

std::vector<std::string> journal() { return Journal::instance().lines(); }

std::size_t droppedJournalEntries() { return Journal::instance().dropped(); }

void clearJournal() { Journal::instance().clear(); }

void preloadWindowInfo(const std::wstring& name, const RECT& rect, IZizurWindowInfo::WindowState state) {
    WindowStore::instance()->preload(name, rect, state);
}

std::optional<WindowPlacement> savedWindowInfo(const std::wstring& name) {
    return WindowStore::instance()->saved(name);
}

std::size_t saveCount(const std::wstring& name) { return WindowStore::instance()->saveCount(name); }

std::map<std::wstring, HWND> registeredWindows() { return WindowStore::instance()->registered(); }

std::vector<RunningTimer> runningTimers() { return TimerRegistry::instance().running(); }

std::vector<CommandRun> commandRuns() { return CommandRegistry::instance().runs(); }

std::size_t commandRunCount() { return CommandRegistry::instance().runCount(); }

std::vector<CommandRun> commandRunsSince(std::size_t& count) {
    return CommandRegistry::instance().runsSince(count);
}

std::size_t droppedCommandRuns() { return CommandRegistry::instance().droppedRuns(); }

std::vector<std::string> registeredCommands() { return CommandRegistry::instance().names(); }

void setTaskBarMenuOffered(bool offered) { TaskBarRegistry::instance().setMenuOffered(offered); }

// Returns copies of the items, so changing the result leaves the menu as it is. The list is empty
// when no menu is offered. Items can be dereferenced unchecked because addMenuItems leaves out
// null ones.
std::vector<TaskBarMenu::Item> taskBarMenuItems(TaskBarMenu::Category category) {
    std::vector<TaskBarMenu::Item> items;
    if (const auto menu = TaskBarRegistry::instance().menu()) {
        for (const auto& item : menu->getMenuItems(category)) {
            items.push_back(*item);
        }
    }
    return items;
}

// Finds the first non-separator item with this argument and queues its action. False means no menu
// is offered or no item fits; true means a click was posted, even for an item without an action.
bool clickTaskBarMenuItem(const std::wstring& argument) {
    const auto menu = TaskBarRegistry::instance().menu();
    if (!menu) {
        return false;
    }
    for (const auto& item : menu->getMenuItems(TaskBarMenu::Tasks)) {
        if (!item->separator && item->argument == argument) {
            // The action is posted to the UI queue and has not necessarily run when this returns.
            // It is copied into the closure, so removing the item from the menu meanwhile does not
            // cancel the click.
            win32::uiqueue::post([action = item->action] {
                if (action) {
                    action();
                }
            });
            return true;
        }
    }
    return false;
}

std::vector<HWND> registeredTaskBarButtons() { return TaskBarRegistry::instance().buttonWindows(); }

void setScreenReaderRunning(bool running) { SetScreenReaderRunning(running); }

std::optional<std::wstring> signInErrorBox() { return SignInErrorBox::instance().text(); }

void setWorkingSetKilobytes(std::optional<std::uint64_t> kilobytes) { FixWorkingSetKilobytes(kilobytes); }

void reset() {
    WindowStore::instance()->reset();
    TimerRegistry::instance().reset();
    CommandRegistry::instance().reset();
    // The task bar comes back with an empty menu on offer and no buttons, even if
    // setTaskBarMenuOffered(false) was called before.
    TaskBarRegistry::instance().reset();
    WindowUtils::setIsSessionEnding(false);
    SetScreenReaderRunning(false);
    SignInErrorBox::instance().close();
    ShortcutRegistry::instance().reset();
    OwnerDrawnMenuRecords::instance().reset();
    FixWorkingSetKilobytes(std::nullopt);
    FteRegistry::instance().reset();
    ActivityState::instance().reset();
    ResetTelephonySettings();
    // The journal goes last, so that anything the steps above record is dropped with the rest.
    Journal::instance().clear();
}

}  // namespace pluginutils::sim
