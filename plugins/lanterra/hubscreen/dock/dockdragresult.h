#pragma once
// The drop effect the docked window answers for content dragged over it: always a copy,
// with a link (Ctrl and Shift) or a move (Shift) as well when the source allows it.

#include "win32/types.h"

// `allowed`: the DROPEFFECT_ bits the source allows; `keys`: the MK_ keys held.
DWORD DockDragResult(DWORD allowed, DWORD keys);
