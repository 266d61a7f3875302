#pragma once
// Which window inside a library window takes the keyboard focus (VEXAM_GETFOCUSTARGET).

#include "oq/vexaapi.h"

namespace OQ {

// The first shown, enabled window below `window` (depth first, layout order) with a
// native window of its own, else the first shown, enabled push button or edit below it;
// `window` itself when none is below it and it is such a window; else null.
HVEXAWND FocusTarget(HVEXAWND window);

}  // namespace OQ
