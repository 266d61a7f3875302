#pragma once
// The simulated desktop as JSON: what a user would see of the client, and what the
// plug-in did to the host.

#include <nlohmann/json.hpp>

#include "host/sim.h"
#include "qarn/sim.h"
#include "qarn/simpresenceservice.h"

struct DesktopState {
    bool pluginLoaded = false;
    bool automationMode = false;
    const host::sim::SimHost* host = nullptr;
    const QarnUnified::sim::SimServiceFactory* framework = nullptr;
    QarnUnified::sim::SimPresenceService* presence = nullptr;
};

nlohmann::ordered_json DumpDesktop(const DesktopState& state);
