// The frame layout and the application object of a window.

#include "framechanges.h"
#include "oq/vexaapi.h"
#include "oq/vexaapp.h"
#include "windowtable.h"

BOOL vexaChangeFrame(HVEXAWND frame, UINT flags) {
    if (!OQ::WindowTable::instance().find(frame)) {
        return FALSE;
    }
    OQ::FrameChanges::instance().record({frame, flags});
    return TRUE;
}

OQ::CVexaApp* vexaGetApp20190619(HVEXAWND window) {
    return OQ::WindowTable::instance().find(window) ? OQ::CVexaApp::GetCurrentSession() : nullptr;
}
