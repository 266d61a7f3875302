#pragma once
// The simulated desktop as JSON: what a user would see of the client, and what the
// plug-in did to the host.

#include <nlohmann/json.hpp>
#include <string>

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

// The dump as text: indented by two blanks a level, with each array of numbers (a
// rectangle) on one line: "rect": [770, 202, 1150, 837].
std::string DumpText(const nlohmann::ordered_json& dump);
