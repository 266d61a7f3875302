#pragma once
// Whether the tab rail shows its text labels: the user's own choice "TabButtonText"
// (set from the menu item) wins over the administrator's "ShowTabLabel".

#include <optional>

struct TabLabelChange {
    // What the user's choice "TabButtonText" becomes ("TRUE" or "FALSE"); nothing when it
    // is not written.
    std::optional<bool> userChoice;
    // Whether the labels are shown from now on.
    bool labelsShown = false;
};

// The user chose the menu item (`fromMenu`), or "ShowTabLabel" changed. `userChoice`
// is "TabButtonText" when it is set. Nothing changes when the administrator's value
// changed while the user's own choice is set.
std::optional<TabLabelChange> DecideTabLabels(bool fromMenu, std::optional<bool> userChoice,
                                              bool administratorShows);

// The height of the tab rail's notification and proximity slots: 60 with labels, 45
// without, in the window class library's units.
int RailSlotHeight(bool labelsShown);
