#pragma once
// The simulated client's commands on the hub window's settings menu and the keyboard:
// the menu as the user opens it from the settings button (a tree with ids, states and
// checks) and the user's choice in it, another plug-in's item for one of the plug-in's
// shell menus through the host, a key combination pressed, and the registered hot keys.
// Which menu opens follows the framework's account, which follows its sign-in.
// Each returns what is wrong, or the empty text when it ran; what it did goes to `out`.

#include <ostream>
#include <string>
#include <vector>

#include "host/sim.h"
#include "qarn/sim.h"

// `menu`, `menu choose NAME|ID`, `menu add MENU ITEM SUBMENU LABEL`: `arguments` holds
// the rest of the line, if any.
std::string RunMenuCommand(host::sim::SimHost& host, QarnUnified::sim::SimServiceFactory& framework,
                           const std::vector<std::string>& arguments, std::ostream& out);
// `key COMBO` (for example ctrl+shift+e): the user presses it; says who took it.
std::string PressKeyCombination(const std::string& combination, std::ostream& out);
// `hotkeys`: the registered hot keys, in registration order.
std::string ListHotKeys(std::ostream& out);
