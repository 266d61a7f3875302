#include "oq/vexabuttont.h"

#include "win32gaps.h"

namespace OQ {

void CVexaButtonT::SetCheck(int check) const {
    vexaSendMessage(GetHandle(), win32gaps::BM_SETCHECK, static_cast<WPARAM>(check), 0);
}

int CVexaButtonT::GetCheck() const {
    return static_cast<int>(vexaSendMessage(GetHandle(), win32gaps::BM_GETCHECK, 0, 0));
}

}  // namespace OQ
