/*
 * Changes one layout margin of a control by reading all four, altering the array in memory and
 * writing it back, since the get and set messages each carry the whole set.
 */
#include "signin/layoutmargins.h"

#include "oq/vexamessages.h"

#include <cmath>
#include <cstddef>

LayoutMargins ReplaceMargin(const LayoutMargins& margins, MarginSide side, float value) {
    LayoutMargins result;
    for (std::size_t index = 0; index < margins.size(); ++index) {
        // Truncation goes toward zero: 7.9 becomes 7 and -7.9 becomes -7.
        result[index] = std::trunc(margins[index]);
    }
    result[static_cast<std::size_t>(side)] = value;
    return result;
}

void SetControlMargin(HVEXAWND control, MarginSide side, float value) {
    if (control == nullptr) {
        return;
    }
    LayoutMargins margins{};
    vexaSendMessage(control, VEXAM_GETMARGINS, 0, reinterpret_cast<LPARAM>(margins.data()));
    margins = ReplaceMargin(margins, side, value);
    vexaSendMessage(control, VEXAM_SETMARGINS, 0, reinterpret_cast<LPARAM>(margins.data()));
}
