#include "module/taskbarbadge.h"

#include <algorithm>

INT BadgeTotal(const std::map<UINT, INT>& panelCounts) {
    INT total = 0;
    for (const auto& [panel, count] : panelCounts) {
        // Both terms are at most 99 before the cap, so the sum stays far from the limit.
        total = std::min(total + std::clamp(count, 0, kMaxBadgeTotal), kMaxBadgeTotal);
    }
    return total;
}

int BadgeFontPixels(UINT iconWidth) { return static_cast<int>(iconWidth * 10 / 16); }

std::wstring DockHubButtonAccessibleText(const std::wstring& badgeText) {
    return L"Quelvo" + badgeText + L"new tasks";
}
