#pragma once
// What an element does with the messages of its looks that no message map handled.

#include <optional>

#include "oq/vexaapi.h"

namespace OQ {

// VEXAM_SETPICTURE, VEXAM_SETCOLOR, VEXAM_SETMARGINS and VEXAM_GETMARGINS (as
// oq/vexamessages.h gives them) answer TRUE, FALSE for margins without a buffer. Nothing
// for any other message.
std::optional<LRESULT> LookProcessing(HVEXAWND element, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace OQ
