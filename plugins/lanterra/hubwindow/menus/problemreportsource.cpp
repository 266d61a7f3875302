/*
 * Turns the id or message that triggered a problem report into its source number; a match with
 * either menu command id is tested first.
 */
#include "hubwindow/menus/problemreportsource.h"

#include "hubwindow/menus/hubmenumessages.h"
#include "lifecycle/listeners/prtmessage.h"

int ProblemReportSourceOf(UINT trigger, DWORD signInCommandId, DWORD hubCommandId, int current) {
    if (trigger == signInCommandId || trigger == hubCommandId) {
        return 1;
    }
    if (trigger == WM_HUB_REPORT_PROBLEM) {
        return 3;
    }
    if (trigger == WM_HUB_REPORT_PROBLEM_TELEPHONY) {
        return 4;
    }
    return current;
}
