#pragma once
// The library's flat window API. A library window is an element of the library's own
// window tree, named by an opaque handle. The top of a tree is hosted by a native
// window, which receives the messages sent to it; the elements below it (the controls
// of a layout template) live inside that native window. Called on the UI thread that
// owns the windows. A null or unknown handle answers 0 (or null) and does nothing.
//
// Geometry is in the library's units, pixels at 96 dpi, as floats: an element's window
// rectangle is given in the client coordinates of the native window that hosts it; a
// client rectangle starts at 0, 0.

#include "win32/types.h"

struct HVEXAWND__;
using HVEXAWND = HVEXAWND__*;

struct VEXARECTF {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

namespace OQ {
class CWndMsgMap;
}

// The DPI of the window (for an element, of the tree it belongs to), or 0 when the
// library does not know it.
int vexaGetDPI(HVEXAWND window);

// The native window that hosts the library window.
HWND vexaGetHWND(HVEXAWND window);

// Sends the message to the library window and returns the answer of its handler. The
// top of a tree gets it through its native window (SendMessageW); an element gets it
// through the message maps that subclass it, most recent first, and then the library's
// own handling of the element (WM_SETTEXT, VEXAM_SETACCTEXT, VEXAM_SETHINT and, for
// push buttons, BM_SETCHECK and BM_GETCHECK).
LRESULT vexaSendMessage(HVEXAWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The first descendant, depth first in layout order, whose id attribute or element
// number equals `id`; null when there is none. The window itself is not a candidate.
HVEXAWND vexaGetDlgItem(HVEXAWND window, int id);

// The window's rectangle in the client coordinates of its hosting native window (the
// top of a tree: 0, 0 and the native window's size), in 96-dpi units.
BOOL vexaGetWindowRect(HVEXAWND window, VEXARECTF* rect);

// 0, 0, the window's width and height, in 96-dpi units.
BOOL vexaGetClientRect(HVEXAWND window, VEXARECTF* rect);

// Converts a point in the window's client coordinates (96-dpi units) to screen pixels:
// scaled to the window's DPI (0 counts as 96), rounded to the nearest pixel, and moved
// by the hosting native window's position.
BOOL vexaClientToScreenI(HVEXAWND window, POINT* point);

// The window's style bits: WS_VISIBLE when the window itself is shown (the top of a
// tree: when its native window is visible).
DWORD vexaGetStyle(HVEXAWND window);

// Moves, sizes, shows or hides an element as SetWindowPos does a native window: `x`,
// `y` (in the client coordinates of its hosting native window) unless SWP_NOMOVE,
// `width`, `height` unless SWP_NOSIZE, all in 96-dpi units; SWP_SHOWWINDOW and
// SWP_HIDEWINDOW show and hide it. A move takes the elements below it along. The z-order
// and the other flags change nothing here. FALSE for the top of a tree (its native window
// is moved with SetWindowPos) and for a handle that is no library window.
BOOL vexaSetWindowPos(HVEXAWND window, HVEXAWND insertAfter, int x, int y, int width, int height, UINT flags);

// Puts a message map in front of the window's message handling: it sees every message
// of the window first (the top of a tree: every message of its native window). A map
// subclasses a window at most once. Attaching the map's handles is the caller's.
BOOL vexaSubclassWindow(HVEXAWND window, OQ::CWndMsgMap* delegate);

// Takes the message map off the window; false when it did not subclass it.
BOOL vexaUnsubclassWindow(HVEXAWND window, OQ::CWndMsgMap* delegate);
