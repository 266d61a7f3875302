/*
 * Pumps the UI queue before each pool task, so tasks queued by message handlers run too.
 */
#include "support/poolsettle.h"

#include "plekcoreutils/threadpoolsim.h"
#include "win32/sim.h"

void SettlePoolAndUiQueue() {
    do {
        win32::sim::pump();
    } while (PlekCoreUtils::sim::runNextPoolTask());
    win32::sim::pump();
}
