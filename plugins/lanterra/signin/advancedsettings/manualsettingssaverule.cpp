/*
 * Decides on Save from a snapshot of the dialog, without touching a window.
 */
#include "signin/advancedsettings/manualsettingssaverule.h"

#include <algorithm>

namespace {

bool IsFilled(const ManualServerRowState& row) {
    return !row.required || (row.hasEdit && row.addressLength != 0);
}

}  // namespace

bool IsManualSaveEnabled(const ManualSaveState& state) {
    if (!state.changed) {
        return false;
    }
    if (state.automaticChecked) {
        return true;
    }
    if (!state.manualShown) {
        return false;
    }
    // With no rows all_of is true, so a shown screen without servers does not block Save.
    return state.defaultServersChecked || std::ranges::all_of(state.rows, IsFilled);
}
