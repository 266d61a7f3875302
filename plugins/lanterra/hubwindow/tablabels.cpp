/*
 * Works out the tab labels' next state and whether the user's choice is stored.
 */
#include "hubwindow/tablabels.h"

std::optional<TabLabelChange> DecideTabLabels(bool fromMenu, std::optional<bool> userChoice,
                                              bool administratorShows) {
    if (fromMenu) {
        const bool shown = userChoice.value_or(administratorShows);
        // Toggles what is in effect: no user choice and administrator true stores false.
        return TabLabelChange{!shown, !shown};
    }
    if (userChoice) {
        return std::nullopt;
    }
    return TabLabelChange{std::nullopt, administratorShows};
}

int RailSlotHeight(bool labelsShown) { return labelsShown ? 60 : 45; }
