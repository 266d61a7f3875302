/*
 * Turns the label setting, the theme and the badge count into the numbers that the buttons are
 * laid out with, without state or access to windows.
 */
#include "hubscreen/tabrail/tabbuttonlook.h"

namespace {

constexpr UINT kBadgePicture = 22256;
constexpr UINT kLargeBadgePicture = 22257;
constexpr INT kLargestSmallBadge = 99;

}  // namespace

TabButtonParts TabButtonPartsFor(bool labelShown, bool distinctTheme) {
    // Only a label in the distinct theme shifts the horizontal values, each by 10: the icon goes
    // from 24 to 34.
    const bool wide = labelShown && distinctTheme;
    return TabButtonParts{wide ? 33.0F : 23.0F,   labelShown ? 8.0F : 12.0F, wide ? 44.0F : 34.0F,
                          wide ? 35.5F : 25.5F,   labelShown ? 15.0F : 18.0F, wide ? 34.0F : 24.0F,
                          labelShown ? 8.0F : 12.0F, labelShown ? 3.0F : 7.0F};
}

int TabButtonHeight(bool labelShown, bool twoLineLabel) {
    if (!labelShown) {
        return 48;
    }
    return twoLineLabel ? 74 : 60;
}

int TabLabelHeight(bool twoLineLabel) { return twoLineLabel ? 28 : 14; }

UINT BadgePictureFor(INT count) { return count <= kLargestSmallBadge ? kBadgePicture : kLargeBadgePicture; }
