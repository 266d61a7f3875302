/*
 * Holds the sub-menu tables of both shell menus and looks up group positions, which count only for
 * a sub-menu named in those tables.
 */
#include "hubwindow/menus/shellmenudefinition.h"

#include <string_view>

const std::array<ShellMenuDefinition, 2> kSignInSubMenus = {{
    {40600, 40300, 40319, L"LoginViewFileMenu"},
    {40601, 40320, 40339, L"LoginViewHelpMenu"},
}};

const std::array<ShellMenuDefinition, 3> kHubSubMenus = {{
    {40602, 40340, 40359, L"HubViewFileMenu"},
    {40604, 40386, 40405, L"HubViewViewMenu"},
    {40605, 40406, 40425, L"HubViewHelpMenu"},
}};

namespace {

// The array index is the position handed out, so reordering the names moves the groups.
constexpr std::array<std::wstring_view, 4> kGroups = {L"DefaultGroup", L"ActionGroup", L"EditGroup",
                                                      L"RemoveGroup"};

bool IsSubMenuName(std::wstring_view name) {
    for (const ShellMenuDefinition& row : kSignInSubMenus) {
        if (name == row.name) {
            return true;
        }
    }
    for (const ShellMenuDefinition& row : kHubSubMenus) {
        if (name == row.name) {
            return true;
        }
    }
    return false;
}

}  // namespace

UINT GroupPosition(const wchar_t* subMenuName, const wchar_t* groupName) {
    // The null tests must run first, because a wstring_view cannot be built from a null pointer.
    if (subMenuName == nullptr || groupName == nullptr || !IsSubMenuName(subMenuName)) {
        return 0;
    }
    for (UINT position = 0; position < kGroups.size(); ++position) {
        if (kGroups[position] == groupName) {
            return position;
        }
    }
    // An unknown group shares 0 with "DefaultGroup", so callers cannot tell the two apart.
    return 0;
}
