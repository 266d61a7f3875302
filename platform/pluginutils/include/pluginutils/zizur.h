#pragma once
// The process's window manager.

#include <memory>

#include "pluginutils/izizur.h"

namespace pluginutils {

class Zizur {
public:
    Zizur() = delete;

    // The one window manager of the process; every call gives the same object.
    static std::shared_ptr<IZizur> GetInterface();
};

}  // namespace pluginutils
