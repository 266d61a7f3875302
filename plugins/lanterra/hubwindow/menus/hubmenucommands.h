#pragma once
// The hub window's 23 named menu commands: their names and labels, the order in which
// the hub window fills them, the order in which a chosen command id is compared with
// them, and the entries that hold each command's label, id and name.

#include <array>
#include <cstddef>
#include <vector>

#include "com/bstrholder.h"
#include "win32/types.h"

enum HubMenuCommand : std::size_t {
    ChangePasswordCommand,
    ResetQuelvoCommand,
    LgnViewPRTCommand,
    HubViewPRTCommand,
    DetailedLogCommand,
    MenuHelpCommand,
    AboutCommand,
    LoginAboutCommand,
    ShowDockedWindowCommand,
    ShowTabButtonText,
    AlignDockCommand,
    AlignDockTopLeftCommand,
    AlignDockTopRightCommand,
    AlignDockTopCenterCommand,
    AlignDockRightTopCommand,
    AlignDockRightMiddleCommand,
    AlignDockRightBottomCommand,
    LgnViewCancelBrowserCommand,
    SendUsageDataToKorvathCommand,
    LoginSendUsageDataToKorvathCommand,
    RefreshConfiguration,
    LgnKorvathQuelvoHelpCommand,
    HubKorvathQuelvoHelpCommand,
};

inline constexpr std::size_t kHubMenuCommandCount = 23;
// The id of a command that the host runtime has not given an id yet.
inline constexpr DWORD kUnassignedCommandId = 0xFFFFFFFF;

struct HubMenuCommandDefinition {
    const wchar_t* name;
    UINT labelStringId;
    bool labelTakesProductName;  // the label is formatted with the product display name
};

// The definitions, indexed by HubMenuCommand.
extern const std::array<HubMenuCommandDefinition, kHubMenuCommandCount> kHubMenuCommands;
// The order in which the hub window fills the entries.
extern const std::array<HubMenuCommand, kHubMenuCommandCount> kHubMenuCommandFillOrder;

// One command as the host knows it: the localised label, the id the host runtime gave it
// (kUnassignedCommandId until then) and the name reported to the host.
struct HubMenuCommandEntry {
    com::Bstr label;
    DWORD id = kUnassignedCommandId;
    com::Bstr name;
};

// The commands whose id is `commandId`, in the order in which they run: 0, 1, 4, 2, 3, 5
// to 9, 11 to 22. "AlignDockCommand" only names a sub-menu and never runs, and no id
// matches an entry that has none yet.
std::vector<HubMenuCommand> CommandsForMenuId(
    const std::array<HubMenuCommandEntry, kHubMenuCommandCount>& entries, DWORD commandId);
