/*
 * Computes the badge's font size and button text from the arguments alone.
 */
#include "module/taskbarbadge.h"

// Multiplying first keeps the fraction until the end: 20 gives 12, not 10.
int BadgeFontPixels(UINT iconWidth) { return static_cast<int>(iconWidth * 10 / 16); }

std::wstring DockHubButtonAccessibleText(const std::wstring& badgeText) {
    return L"Quelvo" + badgeText + L"new tasks";
}
