/*
 * Reads a window's accessibility text, which is empty for an unknown window.
 */
#include "oq/vexaacctext.h"

#include "windowtable.h"

std::wstring vexaGetAccText(HVEXAWND window) {
    const auto found = OQ::WindowTable::instance().find(window);
    return found ? found->accText : std::wstring();
}
