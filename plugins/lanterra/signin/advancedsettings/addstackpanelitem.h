#pragma once
// A plain item of a stack panel made from a layout object: its window is created inside
// the panel's window after the last item, given the text, and the panel is laid out
// again.

#include <string>

#include "oq/vexastackpanel.h"

// The item's window, or null when the panel has no window or the object is unknown.
HVEXAWND AddStackPanelItem(OQ::VexaStackPanel& panel, UINT objectId, HINSTANCE module,
                           const std::wstring& text);
