#pragma once
// The five sub-menus of the two shell menus: where each goes, its label, the command ids
// its menu host may hand out and its name; and the position of an item's group.

#include <array>

#include "win32/types.h"

struct ShellMenuDefinition {
    UINT labelStringId;
    UINT firstCommandId;
    UINT lastCommandId;
    const wchar_t* name;
};

// The sign-in menu's sub-menus ("&File", "&Help") and the hub menu's ("&File", "&View",
// "&Help"), by index. The ids 40360 to 40385 belong to none of them.
extern const std::array<ShellMenuDefinition, 2> kSignInSubMenus;
extern const std::array<ShellMenuDefinition, 3> kHubSubMenus;

// The command ids that a chosen item of the settings pop-up hands to the menu hosts: one
// above the last sub-menu range, as the hosts decide themselves which ids are theirs.
inline constexpr UINT kFirstMenuHostCommandId = 40300;
inline constexpr UINT kLastMenuHostCommandId = 40426;

// The position of an item's group within one of the five sub-menus: "DefaultGroup" 0,
// "ActionGroup" 1, "EditGroup" 2, "RemoveGroup" 3, any other group 0; 0 for every
// other sub-menu name. Names are compared exactly; null is no name.
UINT GroupPosition(const wchar_t* subMenuName, const wchar_t* groupName);
