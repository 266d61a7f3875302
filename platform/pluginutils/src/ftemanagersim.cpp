#include "pluginutils/ftemanagersim.h"

#include "fteregistry.h"

namespace pluginutils::sim {

FteState fteState() { return FteRegistry::instance().state(); }

// The user's buttons are not calls of the plug-in: they are not journal lines.
bool pressFteNext() {
    if (!FteRegistry::instance().isShowing()) {
        return false;
    }
    FteRegistry::instance().showNext();
    return true;
}

bool pressFteSkip() {
    if (!FteRegistry::instance().isShowing()) {
        return false;
    }
    return FteRegistry::instance().close();
}

}  // namespace pluginutils::sim
