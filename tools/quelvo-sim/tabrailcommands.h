#pragma once
// The simulated client's commands on the hub screen's tab rail: the host's calls that
// decorate a tab (its badge, its text icon, its icon), what the rail shows, the user's
// "More" menu. Each returns what is wrong with its arguments or its
// state, or the empty text when it ran; what it did goes to `out`.

#include <ostream>
#include <string>
#include <vector>

#include "com/unknown.h"
#include "host/sim.h"

// Whether `word` (the first word after `tab`) names one of the decorating calls below.
bool IsTabDecoration(const std::string& word);
// `tab badge ID N`, `tab text ID TEXT` (TEXT the rest of the line), `tab icon ID
// ADDRESS`: the host's setHubTabBadge, setHubTabText and setHubTabIcon for the
// registered hub, answered with what the plug-in returns.
std::string DecorateHubTab(IUnknown* plugin, const host::sim::SimHost& host, const std::string& arguments,
                           std::ostream& out);

// `rail`: the tab buttons shown, in rail order (text, badge, selected), and "More" with
// its badge, or that it is hidden.
std::string PrintRail(std::ostream& out);

// `more`: the user presses "More" and dismisses its menu; `more choose N`: the user
// chooses the menu's entry N (counted from 1). Either prints the menu's entries (text,
// check mark, badge count drawn) and what was chosen.
std::string OpenMoreMenu(const std::string& arguments, std::ostream& out);
