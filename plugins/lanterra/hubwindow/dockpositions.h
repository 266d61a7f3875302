#pragma once
// The six dock-position commands of the "Position docked window" sub-menu and the texts
// they write to "DockedWindowPosition".

#include "hubwindow/menus/hubmenucommands.h"

// "TopLeft", "TopRight", "TopCenter", "RightTop", "RightMiddle" or "RightBottom";
// null for a command that is no dock position.
const wchar_t* DockPositionValue(HubMenuCommand command);
