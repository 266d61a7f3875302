// The frame layout, the layout codes and the application object of a window.

#include "framechanges.h"
#include "oq/vexaapi.h"
#include "oq/vexaapp.h"
#include "windowtable.h"

// The flags are recorded as given and not applied here; an unknown frame records nothing.
BOOL vexaChangeFrame(HVEXAWND frame, UINT flags) {
    if (!OQ::WindowTable::instance().find(frame)) {
        return FALSE;
    }
    OQ::FrameChanges::instance().record({frame, flags});
    return TRUE;
}

// The window only has to be known: each one gets the same session.
OQ::CVexaApp* vexaGetApp20190619(HVEXAWND window) {
    return OQ::WindowTable::instance().find(window) ? OQ::CVexaApp::GetCurrentSession() : nullptr;
}

BOOL vexaSetLayOut(HVEXAWND window, UINT code) {
    return OQ::WindowTable::instance().update(
               window, [code](OQ::WindowTable::Window& record) { record.layoutCode = code; })
               ? TRUE
               : FALSE;
}

UINT vexaGetLayOut(HVEXAWND window) {
    const auto found = OQ::WindowTable::instance().find(window);
    // Zero can mean an unknown window as well as a stored code of zero.
    return found ? found->layoutCode : 0;
}
