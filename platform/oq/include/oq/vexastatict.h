#pragma once
// A static element of a layout (a text or a picture) as a value: the handle of one
// library window, or none.

#include "oq/vexamessages.h"
#include "oq/vexawindow.h"

namespace OQ {

template <class TBase = CVexaWindow>
class CVexaStaticT : public TBase {
public:
    CVexaStaticT() = default;
    explicit CVexaStaticT(HVEXAWND window) : TBase(window) {}

    // The text colour (VEXAM_SETCOLOR, wParam 0; 0xAARRGGBB).
    void SetTextColor(DWORD color) const {
        vexaSendMessage(this->GetHandle(), VEXAM_SETCOLOR, 0, static_cast<LPARAM>(color));
    }

    // The localised text `stringId` of the module's string table (VEXAM_SETLOCALIZEDTEXT;
    // a null module: that of the element's tree).
    void SetLocalizedText(UINT stringId, HINSTANCE module = nullptr) const {
        vexaSendMessage(this->GetHandle(), VEXAM_SETLOCALIZEDTEXT, stringId,
                        reinterpret_cast<LPARAM>(module));
    }
};

}  // namespace OQ
