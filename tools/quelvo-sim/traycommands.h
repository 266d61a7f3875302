#pragma once
// The simulated client's view of the notification area, the task-bar button and the
// user's presence: the host's icons by name, what the notification icon and the
// task-bar button show, and the presence menu as the simulated user opens it.

#include <memory>
#include <nlohmann/json.hpp>

#include "host/sim.h"
#include "qarn/simpresenceservice.h"

// Gives the simulated host the icons the plug-in asks for by name ("MainIcon" and the
// presence icons "StatusOfflineIcon" ...), each an icon resource of the host's module.
void GiveHostIcons(host::sim::SimHost& host);

// The notification icon (its icon by the host's name for it, and its tool tip); null
// when the shell holds none.
nlohmann::ordered_json NotificationIconDump();
// The hub window's task-bar button: the overlay and its description, the thumbnail
// buttons, the jump list's tasks and the flash requests; null without a hub window.
nlohmann::ordered_json TaskbarButtonDump();
// The user's own presence and the options the user may choose; null without a presence
// service.
nlohmann::ordered_json PresenceDump(QarnUnified::sim::SimPresenceService* presence);
