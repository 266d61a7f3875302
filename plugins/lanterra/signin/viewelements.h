#pragma once
// What the sign-in screens' views do with their parent and the elements of their
// windows: the sign-in frame's window as the parent of a screen's window, and an
// element's text.

#include <memory>
#include <string>

#include "oq/vexaapi.h"
#include "signin/ivisualwindow.h"

// The sign-in frame's window; null when the parent is not the sign-in frame or holds no
// window, and then no screen window is made.
HVEXAWND SignInFrameWindow(const std::shared_ptr<IVisualWindow>& parent);
void SetElementText(HVEXAWND element, const std::wstring& text);
