/*
 * Queues no speech itself: the window's accessibility text goes to AppState as an announcement,
 * and an unknown window announces nothing.
 */
#include "oq/vexaaccessibilityutils.h"

#include "appstate.h"
#include "windowtable.h"

namespace OQ {

void CVexaAccessibilityUtils::NotifyScreenReaderToReadAccText(HVEXAWND window) {
    const auto found = WindowTable::instance().find(window);
    if (!found) {
        return;
    }
    AppState::instance().announce(sim::Announcement{window, found->accText});
}

}  // namespace OQ
