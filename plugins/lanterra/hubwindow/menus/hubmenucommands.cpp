/*
 * Describes the named menu commands as constant data and finds which of them a chosen menu id
 * stands for. The tables give names, labels and fill order; the ids sit in the caller's entries,
 * and CommandsForMenuId searches those in a separate run order.
 */
#include "hubwindow/menus/hubmenucommands.h"

// The rows must stand in the enum's order; a swapped pair would give both commands the wrong name
// and label.
const std::array<HubMenuCommandDefinition, kHubMenuCommandCount> kHubMenuCommands = {{
    {L"ChangePasswordCommand", 40530, false},
    {L"ResetQuelvoCommand", 211, true},
    {L"LgnViewPRTCommand", 40033, false},
    {L"HubViewPRTCommand", 40033, false},
    {L"DetailedLogCommand", 40032, false},
    {L"MenuHelpCommand", 40525, false},
    {L"AboutCommand", 40527, true},
    {L"LoginAboutCommand", 40527, true},
    {L"ShowDockedWindowCommand", 40606, false},
    {L"ShowTabButtonText", 246, false},
    {L"AlignDockCommand", 40607, false},
    {L"AlignDockTopLeftCommand", 40608, false},
    {L"AlignDockTopRightCommand", 40609, false},
    {L"AlignDockTopCenterCommand", 40610, false},
    {L"AlignDockRightTopCommand", 243, false},
    {L"AlignDockRightMiddleCommand", 244, false},
    {L"AlignDockRightBottomCommand", 245, false},
    {L"LgnViewCancelBrowserCommand", 209, false},
    {L"SendUsageDataToKorvathCommand", 171, false},
    {L"LoginSendUsageDataToKorvathCommand", 171, false},
    {L"RefreshConfiguration", 60611, false},
    {L"LgnKorvathQuelvoHelpCommand", 60615, false},
    {L"HubKorvathQuelvoHelpCommand", 60615, false},
}};

// Includes AlignDockCommand, which is filled though it never runs. The array size is fixed: a
// missing row would still compile and become 0, a second ChangePasswordCommand.
const std::array<HubMenuCommand, kHubMenuCommandCount> kHubMenuCommandFillOrder = {
    ChangePasswordCommand,
    ResetQuelvoCommand,
    DetailedLogCommand,
    LgnViewPRTCommand,
    HubViewPRTCommand,
    MenuHelpCommand,
    SendUsageDataToKorvathCommand,
    LoginSendUsageDataToKorvathCommand,
    AboutCommand,
    LoginAboutCommand,
    RefreshConfiguration,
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
    LgnKorvathQuelvoHelpCommand,
    HubKorvathQuelvoHelpCommand,
};

namespace {

// Detailed logging is compared before the two problem reports; the rest in index order.
constexpr std::array<HubMenuCommand, 5> kDispatchedFirst = {
    ChangePasswordCommand, ResetQuelvoCommand, DetailedLogCommand, LgnViewPRTCommand, HubViewPRTCommand};

// Gives 22 entries: the 5 above, then indexes 5 to 22 without 10. The loop start relies on
// kDispatchedFirst holding exactly indexes 0 to 4.
std::vector<HubMenuCommand> DispatchOrder() {
    std::vector<HubMenuCommand> order(kDispatchedFirst.begin(), kDispatchedFirst.end());
    for (std::size_t command = MenuHelpCommand; command < kHubMenuCommandCount; ++command) {
        if (command != AlignDockCommand) {
            order.push_back(static_cast<HubMenuCommand>(command));
        }
    }
    return order;
}

}  // namespace

std::vector<HubMenuCommand> CommandsForMenuId(
    const std::array<HubMenuCommandEntry, kHubMenuCommandCount>& entries, DWORD commandId) {
    std::vector<HubMenuCommand> commands;
    // Entries without an id hold this same value, so the search would return them all.
    if (commandId == kUnassignedCommandId) {
        return commands;
    }
    static const std::vector<HubMenuCommand> order = DispatchOrder();
    for (HubMenuCommand command : order) {
        // Several entries may share an id: if 2 and 4 both hold 500, the result is 4, then 2.
        if (entries[command].id == commandId) {
            commands.push_back(command);
        }
    }
    return commands;
}
