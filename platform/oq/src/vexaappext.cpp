/*
 * Finds a native window's DPI through its dialog's record, falling back on the system DPI when
 * there is none.
 */
#include "oq/vexaappext.h"

#include "appstate.h"
#include "windowtable.h"

namespace OQ {

int CVexaAppExt::GetDpiForWindow(HWND window) {
    const HVEXAWND dialog = window != nullptr ? WindowTable::instance().dialogOf(window) : nullptr;
    const auto found = WindowTable::instance().find(dialog);
    return found && found->dpi > 0 ? found->dpi : AppState::instance().systemDpi();
}

}  // namespace OQ
