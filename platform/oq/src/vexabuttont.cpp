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

}  // namespace OQ
