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

#include <string>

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
class CVexaApp;
}  // namespace OQ

// The DPI of the window (for an element, of the tree it belongs to), or 0 when the
// library does not know it.
int vexaGetDPI(HVEXAWND window);

// The native window that hosts the library window.
HWND vexaGetHWND(HVEXAWND window);

// Sends the message to the library window and returns the answer of its handler. The
// top of a tree gets it through its native window (SendMessageW); an element gets it
// through the message maps that subclass it, most recent first, and then the library's
// own handling of the element (texts, looks and check states: see oq/vexamessages.h).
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

// The window's style bits: WS_VISIBLE when the window itself is shown, WS_DISABLED when
// it is disabled (the top of a tree: when its native window is visible, disabled).
DWORD vexaGetStyle(HVEXAWND window);

// Enables or disables the window (the top of a tree: its native window). Elements are
// enabled unless disabled here. FALSE for a handle that is no library window.
BOOL vexaEnableWindow(HVEXAWND window, BOOL enable);

// The window's text (the top of a tree: its native window's text) and its hint; the
// empty text for a null or unknown handle.
std::wstring vexaGetWindowText(HVEXAWND window);
std::wstring vexaGetHint(HVEXAWND window);

// The window's parent in its tree; null for the top of a tree.
HVEXAWND vexaGetParent(HVEXAWND window);

// The relations of vexaGetWindow.
inline constexpr UINT VEXAGW_HWNDNEXT = 2;  // the next sibling, in layout order
inline constexpr UINT VEXAGW_CHILD = 5;     // the first child
// The window in that relation to `window`; null when there is none, or for any other
// relation.
HVEXAWND vexaGetWindow(HVEXAWND window, UINT relation);

// The id the window reports as a control: its id attribute, else its element number.
UINT vexaGetDlgCtrlID(HVEXAWND window);
// Gives the window another control id (what vexaGetDlgCtrlID, vexaGetDlgItem, its
// notices and the object id of WM_CONTROL_MOUSE_NOTIFY use from now on; 0: none, so its
// element number again). FALSE for a handle that
// is no library window.
BOOL vexaSetDlgCtrlID(HVEXAWND window, UINT id);
// The window's object id: its element number in the layout (a dialog: its template's;
// 0 for a window made over a native window by the simulation).
UINT vexaGetDlgCtrlObjectID(HVEXAWND window);

// Posts the message to the library window: the top of a tree through its native window
// (PostMessageW); an element gets it, as vexaSendMessage gives it, when the UI queue is
// pumped, if it still exists then. FALSE for a handle that is no library window.
BOOL vexaPostMessage(HVEXAWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Places an element in the client coordinates of its native window, in 96-dpi units,
// as vexaGetWindowRect gives them: SWP_NOMOVE keeps its place, SWP_NOSIZE its size; its
// children move with it. SWP_SHOWWINDOW and SWP_HIDEWINDOW show and hide it; the other
// flags and `insertAfter` change nothing here. FALSE for the top of a tree (its native
// window is placed with SetWindowPos) and for a handle that is no library window.
BOOL vexaSetWindowPos(HVEXAWND window, HVEXAWND insertAfter, int x, int y, int cx, int cy, UINT flags);

// Puts a message map in front of the window's message handling: it sees every message
// of the window first (the top of a tree: every message of its native window). A map
// subclasses a window at most once. Attaching the map's handles is the caller's.
BOOL vexaSubclassWindow(HVEXAWND window, OQ::CWndMsgMap* delegate);

// Takes the message map off the window; false when it did not subclass it.
BOOL vexaUnsubclassWindow(HVEXAWND window, OQ::CWndMsgMap* delegate);

// Ends a dialog made from a template (CVexaApp::CreateVexaDialog) with a result: its
// native window is hidden and the result kept (OQ::sim::dialogResult); the window stays
// until its owner destroys it. FALSE for a handle that is no dialog.
BOOL vexaEndDialog(HVEXAWND dialog, INT_PTR result);

// Lays a frame out again after the child it shows changed. Nothing is laid out on the
// simulated desktop: the call is recorded (OQ::sim::frameChanges). FALSE for a handle
// that is no library window.
BOOL vexaChangeFrame(HVEXAWND frame, UINT flags);

// The application object that the window belongs to (the one of the process); null for
// a handle that is no library window.
OQ::CVexaApp* vexaGetApp20190619(HVEXAWND window);

// Makes the layout object `objectId` (a template or an element of the layout, by number)
// as a child window of `parent`, with the elements below it, placed at the object's
// layout position inside the parent. The layout is that of the module the parent's tree
// was made from; for a tree of no module, the first loaded module's layouts that hold the
// object. `factory` (the object's OQ::CVexaWindowBaseT::GetFactory; may be null) is
// attached to the new window and subclasses it before its first message, so that every
// message of the window reaches its message map first; the window then receives
// WM_CREATE (wParam and lParam 0; an answer of -1 destroys it again), and it is the window
// that its controls' notices (WM_COMMAND) go to. The new window is written to `*out`
// (null when it was not made). `reserved` and `flags` are the caller's and change nothing.
// FALSE when the parent is no library window, the object is in no loaded layout or the
// window was destroyed during WM_CREATE.
BOOL vexaCreateByObjectID(HVEXAWND* out, HVEXAWND parent, int reserved, UINT objectId,
                          OQ::CWndMsgMap* factory, int flags);

// Destroys the library window and every window below it: each, from the window down,
// receives WM_DESTROY through its message maps, then it leaves the tree, loses the
// keyboard focus it held, and every map that subclassed it is detached (Attach(nullptr)).
// The top of a tree is destroyed with its native window (DestroyWindow). FALSE for a
// handle that is no library window.
BOOL vexaDestroyWindow(HVEXAWND window);

// Sets the window's style bits: WS_VISIBLE shows it, WS_DISABLED disables it, the other
// bits (for example an edit's ES_CENTER) are kept as they are given and read back by
// vexaGetStyle. FALSE for the top of a tree and for a handle that is no library window.
BOOL vexaSetStyle(HVEXAWND window, DWORD style);

// An element's layout code: how it is laid out in its parent (the layout's "layout"
// attribute, "#41" giving 0x41). Kept and read back; nothing is laid out on the
// simulated desktop. FALSE (0) for a handle that is no library window.
BOOL vexaSetLayOut(HVEXAWND window, UINT code);
UINT vexaGetLayOut(HVEXAWND window);

// Asks for the window (or the rectangle of it; null: all of it) to be drawn again.
// Nothing is drawn on the simulated desktop: the request is counted
// (OQ::sim::ElementSnapshot::invalidations). FALSE for a handle that is no library window.
BOOL vexaInvalidateRect(HVEXAWND window, const VEXARECTF* rect, BOOL erase);
