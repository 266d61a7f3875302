#pragma once
// Simulation controls of the user's activity (pluginutils/activityutils.h). Used by
// tests and the simulated client, never by the plug-in. pluginutils::sim::reset() makes
// the last input the clock's start and the idle time readable again.

#include <cstdint>

namespace pluginutils::sim {

// The user touches the keyboard or the mouse now: the idle time starts again from 0.
void userInput();
// The user's last input was `idleMs` milliseconds before now: the idle time is that much
// now and grows as the clock advances.
void setUserIdleFor(std::uint64_t idleMs);
// Whether the system can tell the idle time (at the start: yes).
void setIdleTimeReadable(bool readable);

}  // namespace pluginutils::sim
