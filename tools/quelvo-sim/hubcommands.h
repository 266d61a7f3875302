#pragma once
// The simulated client's commands on the plug-in's hub interface and around it, as the
// host and the desktop drive them: a panel's badge count, flashing, the window in front,
// the notification-area status, showing the hub window, the window mode, and the tabs.
// Each returns what is wrong with its arguments or its state, or the empty text when it
// ran; what it did goes to `out`.

#include <ostream>
#include <string>
#include <vector>

#include "host/sim.h"
#include "qarn/sim.h"

// The shell makes the hub window's task-bar button once the window first shows, and tells
// the window ("TaskbarButtonCreated"), as it does for every shown top-level window.
void MakeShownHubWindowsTaskbarButton();

// `badge PANEL N`: the host sets a panel's count (addBadgeToTaskbarIcon).
std::string SetPanelBadge(IUnknown* plugin, const host::sim::SimHost& host,
                          const std::vector<std::string>& arguments, std::ostream& out);
// `flash`: the host asks for the task-bar button to flash.
std::string FlashHub(IUnknown* plugin, const host::sim::SimHost& host, std::ostream& out);
// `foreground HWND|none`: the desktop brings that window (or the desktop itself) to the
// front, as the user does.
std::string BringToFront(const std::string& window, std::ostream& out);
// `trayStatus HUBID ICON [TIP]`: the host's notification-area status for a hub id; ICON is
// a presence number.
std::string SetTrayStatus(IUnknown* plugin, const std::vector<std::string>& arguments, std::ostream& out);
// `showHub MODE`: showHubWindow with that mode (0 minimise, 1 restore, 2 close).
std::string ShowHub(IUnknown* plugin, const host::sim::SimHost& host, const std::string& mode,
                    std::ostream& out);
// `mode one|classic`: the user's window mode ("UXModelUserSet"), applied at the next
// sign-in.
std::string SetWindowMode(QarnUnified::sim::SimServiceFactory& framework, const std::string& mode,
                          std::ostream& out);
// `tab add ID TITLE [DOCKPICTURE]`, `tab remove ID`, `tab select ID`: the host's tab
// operations, answered with what the plug-in returns; `tab badge|text|icon ...` as
// tabrailcommands.h gives them.
std::string HubTab(IUnknown* plugin, const host::sim::SimHost& host,
                   const std::vector<std::string>& arguments, std::ostream& out);
