#pragma once
// The process's commands by name: every plug-in registers its commands here and runs
// the others' by name. Any thread may call; a command runs on the caller's thread.

#include <memory>
#include <string>

#include "host/quelvoselectioncontextstruct.h"
#include "pluginutils/command.h"

namespace pluginutils {

class CommandManager {
public:
    static CommandManager* instance();

    // Registers the command under its name, replacing a command of the same name; false
    // for an empty command or name.
    bool addCommand(std::shared_ptr<Command> command);
    // False when no command has the name.
    bool removeCommandByName(const std::string& name);
    // Runs the command of that name now, on the calling thread, with the context (which
    // may be empty) and returns when it has run. False when no command has the name or
    // the command is not enabled; then nothing runs.
    bool runCommandByName(const std::string& name, std::shared_ptr<QuelvoSelectionContextStruct> context);
    // Queues the run on the UI queue and returns at once: the command of that name runs
    // as runCommandByName runs it when the queue is pumped, after the current message
    // (and is recorded then); nothing runs when no enabled command has the name by then.
    void runCommandByNameAsync(const std::string& name,
                               std::shared_ptr<QuelvoSelectionContextStruct> context);

private:
    CommandManager() = default;
};

}  // namespace pluginutils
