#include "oq/sim.h"

#include "oq/skincolorutils.h"
#include "windowtable.h"

namespace OQ::sim {

HVEXAWND createWindow(HWND native, int dpi) { return WindowTable::instance().add(native, dpi); }

bool setDpi(HVEXAWND window, int dpi) { return WindowTable::instance().setDpi(window, dpi); }

void reset() {
    WindowTable::instance().clear();
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::Default);
    resetLanguage();
}

}  // namespace OQ::sim
