#pragma once
// Where a problem report came from, as the problem report tool is told: 1 one of the two
// "Report a problem" menu commands, 3 the report-problem window message, 4 the
// telephony's report-problem message.

#include "win32/types.h"

// The source of a report with that trigger (a menu command id or a window message);
// `current` stays for any other trigger.
int ProblemReportSourceOf(UINT trigger, DWORD signInCommandId, DWORD hubCommandId, int current);
