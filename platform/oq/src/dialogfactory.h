#pragma once

#include "layoutelement.h"
#include "oq/vexaapi.h"
#include "oq/wndmsgmap.h"

namespace OQ {

// Makes a dialog from a template (see CVexaApp::CreateVexaDialog): the tree first, then
// its native window, which binds the tree and attaches `handler` on WM_NCCREATE, then
// WM_INITDIALOG. The top of the tree, or null.
HVEXAWND CreateDialogFromTemplate(const LayoutElement& layout, HINSTANCE module, HWND parent,
                                  CWndMsgMap* handler);

}  // namespace OQ
