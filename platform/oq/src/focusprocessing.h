#pragma once
// VEXAM_GETFIRSTFOCUS and VEXAM_GETLASTFOCUS (oq/vexamessages.h).

#include <optional>

#include "oq/vexaapi.h"

namespace OQ {

// The answer to one of the two focus questions; nothing for any other message.
std::optional<LRESULT> FocusProcessing(HVEXAWND window, UINT message);

}  // namespace OQ
