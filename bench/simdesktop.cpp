/*
 * Puts the process-wide simulators back to their starting state one after another, windows first;
 * for QarnUnified this call clears only the subscription journal.
 */
#include "simdesktop.h"

#include "oq/sim.h"
#include "plekcoreutils/sim.h"
#include "pluginresources/sim.h"
#include "pluginutils/sim.h"
#include "qarn/sim.h"
#include "quelvoutils/sim.h"
#include "systemmonitor/sim.h"
#include "win32/sim.h"

void ResetSimulatedDesktop() {
    win32::sim::reset();
    OQ::sim::reset();
    PlekCoreUtils::sim::reset();
    pluginutils::sim::reset();
    quelvoutils::sim::reset();
    QarnSystemMonitor::sim::reset();
    pluginresources::sim::reset();
    QarnUnified::sim::clearSubscriptionJournal();
}
