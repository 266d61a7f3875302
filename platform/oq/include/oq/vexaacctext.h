#pragma once
// The accessible text of a library window: what a screen reader reads for it. It is
// set with the library message VEXAM_SETACCTEXT (oq/vexamessages.h).

#include <string>

#include "oq/vexaapi.h"

// The window's accessible text; the empty text for a null or unknown handle.
std::wstring vexaGetAccText(HVEXAWND window);
