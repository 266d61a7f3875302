#pragma once
// The line along which the docked window sits: the work area of the monitor that holds
// it joined with the work areas of the monitors beside it, so that on a row of screens
// whose work areas start at the same top the dock's edge runs across the whole row.

#include <vector>

#include "com/hresult.h"
#include "win32/types.h"

// Starts from `work` and joins, again and again until nothing more joins, each of
// `others` whose work area has the same top and begins where the joined area ends on the
// right (or ends where it begins on the left): the area grows by that monitor's width
// and reaches down to the lower of the two bottoms. The top stays that of `work`. Each
// monitor joins once.
RECT JoinWorkAreas(const RECT& work, std::vector<RECT> others);

// The joined work areas of `monitor` on the desktop, into `out`: every monitor's
// information is collected (EnumDisplayMonitors), those equal in every field to the
// monitor's own are left out and the rest joined to its work area. E_FAIL, with `out`
// unchanged, when the monitors cannot be enumerated or the monitor is none.
HRESULT GetMonitorRect(HMONITOR monitor, RECT* out);
