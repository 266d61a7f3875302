#pragma once
// A button element of a layout (a push button, a tab button, a radio button or a check
// box) as a value: the handle of one library window, or none. Its check state is the
// button's own (0 unchecked, 1 checked). Setting it notifies the button's owner as a
// click does: BM_SETCHECK with the state and lParam 0 reaches the message maps that
// subclass the button (its item object) before the library keeps the state; the dialog
// is sent nothing, except that a radio button or check box announces the change first
// (WM_CONTROL_MOUSE_NOTIFY, oq/vexamessages.h).

#include "oq/vexawindow.h"

namespace OQ {

class CVexaButtonT : public CVexaWindow {
public:
    CVexaButtonT() = default;
    explicit CVexaButtonT(HVEXAWND window) : CVexaWindow(window) {}

    // BM_SETCHECK with the state and lParam 0, through the button's message maps; the
    // state is kept only when the window is a button.
    void SetCheck(int check) const;
    // BM_GETCHECK: the state, 0 when the window is no button.
    int GetCheck() const;
    // The text colour of the button in a state (VEXAM_SETCOLOR; VEXA_BUTTONSTATE_...,
    // 0xAARRGGBB).
    void SetTextColor(WPARAM state, DWORD color) const;
    // The picture drawn on the button's face, by number in the module's layout, and its
    // size in 96-dpi units (VEXAM_SETFOREPICTURE, VEXAM_SETFOREPICTURESIZE).
    void SetForePic(UINT pictureId, HINSTANCE module) const;
    void SetForePicSize(int width, int height) const;
};

}  // namespace OQ
