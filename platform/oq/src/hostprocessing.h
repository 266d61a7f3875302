#pragma once
// A "dummy" element hosting a native window of another library.

#include "oq/vexaapi.h"
#include "windowtable.h"

namespace OQ {

// VEXAM_HOSTWINDOW: with a window, the element hosts it: the window is placed over the
// element (in pixels of the tree's DPI, in the client area of the element's native
// window, whose child it becomes when it is not already) and shown. With null the
// element lets go of the window it hosts, which is hidden. TRUE.
LRESULT HostWindow(HVEXAWND element, const WindowTable::Window& host, HWND window);

}  // namespace OQ
