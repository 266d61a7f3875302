#pragma once
// The base of every command registered with the command manager and run by name.

#include <memory>
#include <string>

#include "host/quelvoselectioncontextstruct.h"

namespace pluginutils {

class Command {
public:
    virtual ~Command();  // 0
    // 1: runs the command with the caller's arguments (the record may be empty).
    virtual void execute(std::shared_ptr<QuelvoSelectionContextStruct> context) = 0;
    // 2: whether the command may run now; the manager runs only commands that say yes.
    virtual bool isEnabled() const = 0;
    // 3: the name it is registered and run under.
    virtual std::string getName() const = 0;
};

}  // namespace pluginutils
