#pragma once
// The width of the hub screen's tab rail and the size of its product caption's font:
// wider and larger only while the distinct colour theme is current and the tab buttons
// show their text ("TabButtonText").

struct TabRailLook {
    int railWidth;
    int captionFontSize;
};

TabRailLook TabRailLookFor(bool distinctTheme, bool tabButtonText);
