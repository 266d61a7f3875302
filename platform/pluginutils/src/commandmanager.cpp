/*
 * Passes each call on to the one CommandRegistry, which holds the commands and the lock. An
 * asynchronous run waits in the UI queue and then takes the same path as a direct one, so it
 * leaves a journal line when posted and another when run.
 */
#include "pluginutils/commandmanager.h"

#include <utility>

#include "commandregistry.h"
#include "journal.h"
#include "journaltext.h"
#include "win32/uiqueue.h"

namespace pluginutils {

CommandManager* CommandManager::instance() {
    static CommandManager manager;
    return &manager;
}

bool CommandManager::addCommand(std::shared_ptr<Command> command) {
    return CommandRegistry::instance().add(std::move(command));
}

bool CommandManager::removeCommandByName(const std::string& name) {
    return CommandRegistry::instance().remove(name);
}

bool CommandManager::runCommandByName(const std::string& name,
                                      std::shared_ptr<QuelvoSelectionContextStruct> context) {
    return CommandRegistry::instance().run(name, std::move(context));
}

void CommandManager::runCommandByNameAsync(const std::string& name,
                                           std::shared_ptr<QuelvoSelectionContextStruct> context) {
    Journal::instance().record("CommandManager.runCommandByNameAsync(" + QuotedText(name) + ")");
    // The name is copied because the caller's string may be gone by then. The command is looked up
    // only when the queue gets here, so one removed meanwhile does not run.
    win32::uiqueue::post([name, context = std::move(context)]() mutable {
        CommandRegistry::instance().run(name, std::move(context));
    });
}

}  // namespace pluginutils
