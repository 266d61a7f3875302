/*
 * Works out where Tab or Shift+Tab takes the focus from plain flags alone, so it touches no
 * window. ManualTabMove picks Forward or Backward; each tests the positions in a fixed order and
 * returns the first match. An unhandled result leaves the move to the library, and the caller does
 * the focusing and announcing.
 */
#include "signin/advancedsettings/manualdialogfocus.h"

namespace {

using Stop = ManualFocusStop;
using Group = ManualFocusGroup;

constexpr ManualFocusMove kUnhandled{};

ManualFocusMove Handled(Stop focus, Group announce = Group::None) { return {true, focus, announce}; }

Stop SaveOrCancel(const ManualFocusState& state) { return state.saveEnabled ? Stop::Save : Stop::Cancel; }

Stop AccountRadioOrAutomatic(const ManualFocusState& state) {
    return state.accountRadioExists ? Stop::AccountRadio : Stop::Automatic;
}

ManualFocusMove Forward(const ManualFocusPosition& position, const ManualFocusState& state) {
    // Tested before onAccountRadio: with the focus on a checked "Automatic" both flags are set,
    // and the step must skip the server screen.
    if (position.onAutomatic || position.onDefaultServers) {
        return Handled(SaveOrCancel(state));
    }
    if (position.onAccountRadio) {
        if (state.defaultServers.exists && state.defaultServers.checked) {
            return Handled(Stop::DefaultServers, Group::LoginServerGroup);
        }
        return Handled(state.listedServers.exists ? Stop::ListedServers : Stop::None,
                       Group::LoginServerGroup);
    }
    if (position.onCancel) {
        if (state.automaticChecked) {
            return Handled(Stop::Automatic, Group::AccountGroup);
        }
        return Handled(state.accountRadioExists ? Stop::AccountRadio : Stop::None, Group::AccountGroup);
    }
    return kUnhandled;
}

ManualFocusMove BackFromTheButtons(const ManualFocusState& state) {
    const ManualRadioState& listed = state.listedServers;
    if (listed.exists && listed.enabled && listed.checked) {
        // Not handled yet announced: the library moves the focus, while the caller still reads out
        // the group.
        return {false, Stop::None, Group::LoginServerGroup};
    }
    if (state.defaultServers.exists && state.defaultServers.enabled) {
        return Handled(Stop::DefaultServers, Group::LoginServerGroup);
    }
    return Handled(AccountRadioOrAutomatic(state), Group::AccountGroup);
}

ManualFocusMove Backward(const ManualFocusPosition& position, const ManualFocusState& state) {
    if (position.onAccountRadio) {
        return Handled(Stop::Cancel);
    }
    if (position.onDefaultServers || position.onListedServers) {
        return Handled(AccountRadioOrAutomatic(state), Group::AccountGroup);
    }
    // From Cancel the library's order is used while Save is enabled; with Save disabled the step
    // goes past it, for example to a default-servers radio that is enabled.
    if (position.onCancel && state.saveEnabled) {
        return kUnhandled;
    }
    if (position.onCancel || position.onSave) {
        return BackFromTheButtons(state);
    }
    return kUnhandled;
}

}  // namespace

ManualFocusMove ManualTabMove(const ManualFocusPosition& position, const ManualFocusState& state,
                              bool backward) {
    return backward ? Backward(position, state) : Forward(position, state);
}
