#pragma once
// Messages of the window class library.

#include "win32/types.h"

// Sets an element's accessible text: wParam 0, lParam the text (null: none).
inline constexpr UINT VEXAM_SETACCTEXT = 0x8133;
// Sets an element's hint text (a button's tool tip, an edit's prompt): wParam 0,
// lParam the text (null: none).
inline constexpr UINT VEXAM_SETHINT = 0x8134;
// Sets an element's picture: wParam the picture's number, lParam the module (HINSTANCE)
// whose layout holds it (0 and null: none).
inline constexpr UINT VEXAM_SETPICTURE = 0x8137;

// Sent to a dialog before one of its elements handles a mouse message: wParam points
// to a 32-bit BOOL that starts as FALSE, lParam to a VEXAMOUSENOTIFY record. When the
// dialog sets the BOOL, the element does not handle the mouse message. A radio button or
// check box sends the same notice before its check state changes (BM_SETCHECK with a
// state other than its own, also when a click changes it): the record's message is then
// BM_SETCHECK and its keys the new state; a set BOOL keeps the state as it is. The notice
// goes to the native window of the element's dialog.
inline constexpr UINT WM_CONTROL_MOUSE_NOTIFY = 0x815E;

// The record of WM_CONTROL_MOUSE_NOTIFY: five 32-bit fields.
struct VEXAMOUSENOTIFY {
    UINT cbSize = 20;
    // The mouse message, for example WM_LBUTTONDOWN (0x201) or WM_LBUTTONDBLCLK (0x203).
    UINT message = 0;
    // The mouse message's wParam: the keys and buttons held.
    UINT keys = 0;
    // The mouse message's lParam: the point in the element's client coordinates, x in
    // the low and y in the high word, each a signed 16-bit number.
    DWORD point = 0;
    // The element's object id: its element number in the layout resource, or the control
    // id that code gave it (vexaSetDlgCtrlID), since the windows made from one layout
    // object share its number.
    UINT objectId = 0;
};

// Sets an element's text to a localised text of a module's string table: wParam the
// string id, lParam the module (HINSTANCE) whose string sets hold it (null: the module
// the element's tree was made from). The text is that of the current language, "%26"
// decoded, with no arguments; string id 0 empties the text.
inline constexpr UINT VEXAM_SETLOCALIZEDTEXT = 0x8131;
// An edit's prompt (the text it shows while it is empty) is its hint: VEXAM_SETHINT.
inline constexpr UINT VEXAM_SETPROMPT = VEXAM_SETHINT;
// Sets a colour of an element, 0xAARRGGBB in lParam. An edit: wParam is the width of its
// frame and lParam the frame's colour. A button: wParam is the button state whose text
// colour lParam gives (0 normal, 1 hot, 2 pressed, 3 disabled). Any other element:
// wParam 0, lParam its text colour.
inline constexpr UINT VEXAM_SETCOLOR = 0x8139;
// To a "dummy" element: wParam is a native window that the element hosts from now on
// (placed over the element, in the element's native window, and shown), or null, upon
// which the element lets the window it hosts go (hidden). lParam 0. Answers TRUE.
inline constexpr UINT VEXAM_HOSTWINDOW = 0x0464;
// Sets and gets the four layout margins of an element: wParam 0, lParam points to four
// floats, left, top, right and bottom (96-dpi units). An element's margins are those of
// its layout ("margins" attribute), 0 when it gives none.
inline constexpr UINT VEXAM_SETMARGINS = 0x81FC;
inline constexpr UINT VEXAM_GETMARGINS = 0x81FD;

// Button states of VEXAM_SETCOLOR.
inline constexpr WPARAM VEXA_BUTTONSTATE_NORMAL = 0;
inline constexpr WPARAM VEXA_BUTTONSTATE_DISABLED = 3;

// Sets an element's four paddings (the room inside it around its content): wParam 0,
// lParam points to four floats, left, top, right and bottom (96-dpi units). An
// element's paddings are those of its layout ("padding" attribute), 0 when it gives none.
inline constexpr UINT VEXAM_SETPADDING = 0x81FA;
// Sets an element's font: wParam points to an OQ::GXFont (oq/gxfont.h), which the
// element copies, lParam 1 to draw the element again (0: not now). A null font leaves
// the font as it is.
inline constexpr UINT VEXAM_SETFONT = 0x8212;
// Gives an element's font as the library names it ("Segoe UI:10", oq/gxfont.h): its own
// (VEXAM_SETFONT, else the layout's), else that of the nearest element above it that has
// one, else the empty text. wParam points to the std::wstring that receives it; lParam
// 0. FALSE without it.
inline constexpr UINT VEXAM_GETFONT = 0x8213;
// Sets a button's fore picture, drawn on its face: wParam the picture's number, lParam
// the module (HINSTANCE) whose layout holds it (0 and null: none); and its size: wParam
// the width, lParam the height, in 96-dpi units (OQ::CVexaButtonT::SetForePic,
// SetForePicSize).
inline constexpr UINT VEXAM_SETFOREPICTURE = 0x8148;
inline constexpr UINT VEXAM_SETFOREPICTURESIZE = 0x8149;

// Asks a window which element takes the keyboard focus when the focus comes to it:
// VEXAM_GETFIRSTFOCUS the first, VEXAM_GETLASTFOCUS the last, in layout order, of the
// window itself and the elements below it that can hold the focus (shown and enabled in
// their tree, and a push button, radio button, check box, edit or an element that hosts
// another library's native window); wParam and lParam 0. VEXAM_GETFIRSTFOCUS answers
// first the first shown, enabled window strictly below it (depth first, in layout order)
// that has a native window of its own, where the client places its controls, and when
// none of the above can hold the focus, the window itself if it has a native window of its
// own. The answer is that element's HVEXAWND, or 0 when none can hold the focus. Any
// window answers, the top of a tree too.
inline constexpr UINT VEXAM_GETFIRSTFOCUS = 0x8154;
inline constexpr UINT VEXAM_GETLASTFOCUS = 0x8155;
