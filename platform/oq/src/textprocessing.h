#pragma once
// What an element does with the text messages that no message map handled.

#include <optional>

#include "oq/vexaapi.h"

namespace OQ {

// WM_SETTEXT (lParam the text, null: empty; an edit then sends its notice EN_CHANGE)
// answers TRUE; WM_GETTEXT copies up to wParam - 1 characters and a terminating zero into
// the buffer lParam points to and answers the characters copied; WM_GETTEXTLENGTH answers
// the text's length; VEXAM_SETLOCALIZEDTEXT sets the text from a string table (as
// WM_SETTEXT does) and keeps its id. Nothing for any other message.
std::optional<LRESULT> TextProcessing(HVEXAWND element, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace OQ
