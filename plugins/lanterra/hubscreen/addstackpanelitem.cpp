/*
 * Turns an arrangement value into layout flags, and an item index into the window to insert after
 * by walking the panel's items from the first.
 */
#include "hubscreen/addstackpanelitem.h"

UINT StackItemLayoutFlags(int arrangement) {
    switch (arrangement) {
        case 1:
            return 0x31;
        case 2:
            return 0x01;
        case 3:
            return 0x11;
        default:
            return 0x21;
    }
}

HVEXAWND StackInsertAfter(const OQ::VexaStackPanel& panel, int index) {
    if (index == 0) {
        return nullptr;
    }
    HVEXAWND item = index > 0 ? panel.GetFirstItem() : nullptr;
    // Index 3 steps twice and ends on the third item.
    for (int step = 1; item != nullptr && step < index; ++step) {
        item = panel.GetNextItem(item);
    }
    return item != nullptr ? item : VEXA_HWND_BOTTOM;
}
