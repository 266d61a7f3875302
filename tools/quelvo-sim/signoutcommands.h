#pragma once
// The simulated client's view of the sign-out and its surroundings, for `dump`: the
// framework's sign-out calls, the proxy credentials handed over (never the password) and
// their announcements, the automation listener's reports and the client's records, and
// the coach-mark tour. The commands themselves (`idle`, `wait`, `autologout`,
// `proxyAuth`, `proxyAnswer`, `automation`, `signout`) are the simulated client's, in
// signoutcommands.cpp.

#include <nlohmann/json.hpp>

#include "host/sim.h"
#include "qarn/sim.h"

// Adds "signOut", "proxyCredentials", "automationQueue" and "firstRunTour" to the dump.
void AddSignOutDump(nlohmann::ordered_json& desktop, QarnUnified::sim::SimServiceFactory& framework);
