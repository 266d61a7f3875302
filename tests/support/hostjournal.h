#pragma once
// Reading what the simulated host recorded: the calls and log lines that a test looks
// for, and the lines of any journal that start with a prefix; forgetting what the
// stand-ins' journals hold.

#include <string>
#include <vector>

#include "host/sim.h"

// The lines that start with the prefix, in order.
std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix);

// The host calls whose text starts with the prefix, in order.
std::vector<std::string> HostCallsStartingWith(const host::sim::SimHost& host, const std::string& prefix);

// Whether the host logged a line with exactly this text.
bool HostLogged(const host::sim::SimHost& host, const std::wstring& text);

// Empties the journals of the Windows stand-in, the plug-in utility library and the
// simulated framework's subscriptions.
void ClearStandInJournals();
