/*
 * Looks up the sub-menu for a command in a fixed table, keyed by menu name and command name
 * together. Both must match exactly, case included. A pair without a row gives an empty view, on
 * which SimHost::subMenuFor keeps the caller's own sub-menu name.
 */
#include "host/simshellmenufiling.h"

namespace host::sim {
namespace {

// The views point at string literals, so a result of FiledSubMenu stays valid after the call.
struct Filing {
    std::wstring_view menuName;
    std::wstring_view commandName;
    std::wstring_view subMenuName;
};

constexpr std::wstring_view kSignInMenu = L"LoginWindowMenu";
constexpr std::wstring_view kHubMenu = L"HubWindowMenu";

// A command name may stand under both menus: ChangePasswordCommand files to LoginViewFileMenu or
// HubViewFileMenu. Within one menu keep it unique, since the first matching row wins.
constexpr Filing kFilings[] = {
    {kSignInMenu, L"ChangePasswordCommand", L"LoginViewFileMenu"},
    {kSignInMenu, L"ResetQuelvoCommand", L"LoginViewFileMenu"},
    {kSignInMenu, L"LgnViewCancelBrowserCommand", L"LoginViewFileMenu"},
    {kSignInMenu, L"LgnViewPRTCommand", L"LoginViewHelpMenu"},
    {kSignInMenu, L"MenuHelpCommand", L"LoginViewHelpMenu"},
    {kSignInMenu, L"LgnKorvathQuelvoHelpCommand", L"LoginViewHelpMenu"},
    {kSignInMenu, L"LoginAboutCommand", L"LoginViewHelpMenu"},
    {kSignInMenu, L"LoginSendUsageDataToKorvathCommand", L"LoginViewHelpMenu"},
    {kHubMenu, L"ChangePasswordCommand", L"HubViewFileMenu"},
    {kHubMenu, L"DetailedLogCommand", L"HubViewFileMenu"},
    {kHubMenu, L"RefreshConfiguration", L"HubViewFileMenu"},
    {kHubMenu, L"ShowTabButtonText", L"HubViewViewMenu"},
    {kHubMenu, L"ShowDockedWindowCommand", L"HubViewViewMenu"},
    {kHubMenu, L"AlignDockCommand", L"HubViewViewMenu"},
    {kHubMenu, L"HubViewPRTCommand", L"HubViewHelpMenu"},
    {kHubMenu, L"MenuHelpCommand", L"HubViewHelpMenu"},
    {kHubMenu, L"HubKorvathQuelvoHelpCommand", L"HubViewHelpMenu"},
    {kHubMenu, L"AboutCommand", L"HubViewHelpMenu"},
    {kHubMenu, L"SendUsageDataToKorvathCommand", L"HubViewHelpMenu"},
};

}  // namespace

std::wstring_view FiledSubMenu(std::wstring_view menuName, std::wstring_view commandName) {
    for (const Filing& filing : kFilings) {
        if (filing.menuName == menuName && filing.commandName == commandName) {
            return filing.subMenuName;
        }
    }
    return {};
}

}  // namespace host::sim
