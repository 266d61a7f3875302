#pragma once
// A button element of a layout (a push button, a radio button or a check box) as a value:
// the handle of one library window, or none. Its check state is the button's own (0
// unchecked, 1 checked); setting it on a push button sends the dialog nothing, on a radio
// button or check box it is announced first (WM_CONTROL_MOUSE_NOTIFY, oq/vexamessages.h).

#include "oq/vexawindow.h"

namespace OQ {

class CVexaButtonT : public CVexaWindow {
public:
    CVexaButtonT() = default;
    explicit CVexaButtonT(HVEXAWND window) : CVexaWindow(window) {}

    // BM_SETCHECK with the state; nothing when the window is no button.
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
