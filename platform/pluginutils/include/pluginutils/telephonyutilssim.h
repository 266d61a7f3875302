#pragma once
// Simulation controls of the telephony utilities (pluginutils/telephonyutils.h). Used by
// tests and the simulated client, never by the plug-in. pluginutils::sim::reset() makes
// both answers false again.

namespace pluginutils::sim {

void setVirtualEnvironment(bool virtualEnvironment);
void setTamrokOrP2PEnabled(bool enabled);

}  // namespace pluginutils::sim
