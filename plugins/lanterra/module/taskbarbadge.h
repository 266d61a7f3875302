#pragma once
// The task-bar badge over values: the highest total it shows, the font size drawn on the
// badge icon, and the accessible text of the docked window's hub button.

#include <string>

#include "win32/types.h"

// The highest number a badge shows.
inline constexpr INT kMaxBadgeTotal = 99;

// The badge's font size in whole pixels for an icon `iconWidth` pixels wide: ten
// sixteenths of the width, the remainder dropped (20 for 32, 10 for 16).
int BadgeFontPixels(UINT iconWidth);

// "Quelvo", the badge text and "new tasks", joined with nothing between them.
std::wstring DockHubButtonAccessibleText(const std::wstring& badgeText);
