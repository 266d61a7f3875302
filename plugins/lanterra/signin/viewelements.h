#pragma once
// What the sign-in screens' views do with their parent and the elements of their
// windows: a screen's window made inside the sign-in frame, and an element's text.

#include <memory>
#include <string>

#include "oq/vexaapi.h"
#include "oq/wndmsgmap.h"
#include "signin/ivisualwindow.h"

// Makes the screen's window from its layout template inside the sign-in frame, its
// messages handled by `view` (the view's factory). Null, with nothing made, when the
// parent is not the sign-in frame or holds no window, or the window cannot be made.
HVEXAWND CreateScreenWindow(const std::shared_ptr<IVisualWindow>& parent, UINT templateId,
                            OQ::CWndMsgMap* view);
void SetElementText(HVEXAWND element, const std::wstring& text);
