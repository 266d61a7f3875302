/*
 * Gives the library its one journal, created at the first use.
 */
#include "journal.h"

namespace pluginutils {

Journal& Journal::instance() {
    static Journal journal;
    return journal;
}

}  // namespace pluginutils
