#pragma once
// The simulated desktop as it stands, as a picture (`snapshot FILE`): the monitors and
// their work areas, each shown window with the elements of the library tree it hosts,
// the host's open message boxes, and the task bar with the hub window's button, its
// overlay, and the notification icon with its tool tip.

#include <ostream>
#include <string>
#include <vector>

#include "desktoppicture.h"
#include "host/sim.h"

// The simulated desktop now, the host's message boxes with it, bottom first.
std::vector<PictureItem> CaptureDesktopPicture(const host::sim::SimHost& host);

// `snapshot FILE`: writes the picture of the desktop as SVG to FILE. Returns what is
// wrong, or the empty text when it was written.
std::string WriteDesktopSnapshot(const host::sim::SimHost& host, const std::string& path, std::ostream& out);
