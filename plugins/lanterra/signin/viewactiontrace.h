#pragma once
// The trace line of a command (or a message) that the user gave on a screen view, written as the hub
// window writes its own: the log line "[Quelvo]-[UI_ACTION]-[COMMAND]" with the window
// path (only in automation mode), the command id and the description, and in automation
// mode the same record without the prefix for the automation client. Nothing at all
// while the site's level is off.

#include <string>

#include "common/hostlog.h"
#include "oq/vexaapi.h"

// "-[" then, from `window` up to the top, "object id:text;" (the hint when the text is
// empty), then "]".
std::wstring UiActionWindowPath(HVEXAWND window);

void TraceViewCommand(const LogSite& site, HVEXAWND window, UINT commandId, const std::wstring& description);

// The same for a message that reached a control: "[MESSAGE]", the message and its
// parameter.
void TraceViewMessage(const LogSite& site, HVEXAWND window, UINT message, WPARAM parameter,
                      const std::wstring& description);
