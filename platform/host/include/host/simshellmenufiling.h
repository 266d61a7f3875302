#pragma once
// Where the simulated host's shell-menu service files an item that comes without a
// sub-menu name, as the client's service does with the hub window's own items: by the
// top-level menu and the item's command name. Used by the simulated host, by tests and
// the simulated client, never by the plug-in.
//
// The sign-in menu ("LoginWindowMenu"): "LoginViewFileMenu" holds Change password, Reset
// and Cancel of the browser; "LoginViewHelpMenu" the problem report, both help items,
// About and Send usage data, the sign-in view's own of each pair ("LoginAboutCommand",
// "LoginSendUsageDataToKorvathCommand"). The hub menu ("HubWindowMenu":
// "HubViewFileMenu" holds Change password, Detailed logging and Refresh configuration;
// "HubViewViewMenu" the tab labels, the docked window and its positions;
// "HubViewHelpMenu" the problem report, both help items, About and Send usage data, the
// hub view's own of each pair. The view items are filed under the hub menu only; an item
// the table does not name goes on without a sub-menu, which the plug-in's model drops.

#include <string_view>

namespace host::sim {

// The sub-menu's name, or the empty text for an item the service does not file.
std::wstring_view FiledSubMenu(std::wstring_view menuName, std::wstring_view commandName);

}  // namespace host::sim
