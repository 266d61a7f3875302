#include "pluginutils/processutils.h"

#include "journal.h"

namespace pluginutils {

void ProcessUtils::closeAllJawsErrorMessageBoxes() {
    Journal::instance().record("ProcessUtils.closeAllJawsErrorMessageBoxes()");
}

}  // namespace pluginutils
