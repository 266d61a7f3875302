/*
 * Holds one plain process-wide int, 0 until the first set, with no locking.
 */
#include "module/lasttaskbarbadgenumber.h"

namespace {

int g_lastTaskbarBadgeNumber = 0;  // UI thread only

}  // namespace

int LastTaskbarBadgeNumber() { return g_lastTaskbarBadgeNumber; }

void SetLastTaskbarBadgeNumber(int number) { g_lastTaskbarBadgeNumber = number; }
