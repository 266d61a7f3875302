/*
 * Turns calls on a button into messages sent through vexaSendMessage, keeping no state here.
 * GetCheck therefore answers 0 for a handle that is not known.
 */
#include "oq/vexabuttont.h"

#include "oq/vexamessages.h"
#include "win32/messages.h"

namespace OQ {

void CVexaButtonT::SetCheck(int check) const {
    vexaSendMessage(GetHandle(), BM_SETCHECK, static_cast<WPARAM>(check), 0);
}

int CVexaButtonT::GetCheck() const {
    return static_cast<int>(vexaSendMessage(GetHandle(), BM_GETCHECK, 0, 0));
}

void CVexaButtonT::SetTextColor(WPARAM state, DWORD color) const {
    vexaSendMessage(GetHandle(), VEXAM_SETCOLOR, state, static_cast<LPARAM>(color));
}

// The module travels in lParam beside the picture id, since a resource id means something only
// within its module.
void CVexaButtonT::SetForePic(UINT pictureId, HINSTANCE module) const {
    vexaSendMessage(GetHandle(), VEXAM_SETFOREPICTURE, pictureId, reinterpret_cast<LPARAM>(module));
}

void CVexaButtonT::SetForePicSize(int width, int height) const {
    vexaSendMessage(GetHandle(), VEXAM_SETFOREPICTURESIZE, static_cast<WPARAM>(width),
                    static_cast<LPARAM>(height));
}

}  // namespace OQ
