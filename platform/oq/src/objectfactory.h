#pragma once
// Making windows from layout objects inside other windows, and destroying library
// windows.

#include "oq/vexaapi.h"
#include "oq/wndmsgmap.h"

namespace OQ {

// Makes layout object `objectId` as a child window of `parent` from the module's layouts
// (null: the module the parent's tree was made from, else the first module whose layouts
// hold it), subclassed by `factory` (may be null), which is attached before WM_CREATE.
// With `takesNotices`, the notices of the controls below it come to it (see
// WindowTable::noticeTarget). Null when the parent is no window, the object is in no
// layout or WM_CREATE answered -1.
HVEXAWND CreateObjectWindow(HVEXAWND parent, UINT objectId, HINSTANCE module, CWndMsgMap* factory,
                            bool takesNotices);

// Sends WM_DESTROY to the window and each window below it through their message maps,
// from the window down, then forgets them: the focus they held goes, and every map that
// subclassed them is detached.
void DestroyElementTree(HVEXAWND window);

// WM_DESTROY to every window below the top that a message map subclasses, from the top
// down, as the top's native window goes.
void SendDestroyToElements(HVEXAWND top);

}  // namespace OQ
