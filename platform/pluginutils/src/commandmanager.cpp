#include "pluginutils/commandmanager.h"

#include <utility>

#include "commandregistry.h"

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

}  // namespace pluginutils
