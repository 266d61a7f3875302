#pragma once
// Where the parts of a tab-rail button stand, in 96-dpi units from the button's top left
// corner, and how high the button is: with the label shown or not, in the distinct
// colour theme or another; and which picture its badge takes for a count.

#include "win32/types.h"

struct TabButtonParts {
    float paddingLeft;  // the button's padding, the part before its picture
    float paddingTop;
    float badgeX;  // where the label layout moves the badge
    float textIconX;
    float textIconY;
    float iconX;
    float iconY;
    float badgeY;  // where the badge stands (always at x 34)
};

TabButtonParts TabButtonPartsFor(bool labelShown, bool distinctTheme);

inline constexpr float kBadgeX = 34;

// The button's height: 48 without the label, 60 with a label of one line, 74 with two;
// and the label's own height, 14 for one line and 28 for two.
int TabButtonHeight(bool labelShown, bool twoLineLabel);
int TabLabelHeight(bool twoLineLabel);

// The badge's picture: 22256 up to 99 (so also below 1), 22257 above.
UINT BadgePictureFor(INT count);
