#pragma once
// Simulation controls of the client utility library: the client's command lines. Used
// by tests and the simulated client, never by the plug-in.

#include <cstddef>
#include <string>

namespace quelvoutils::sim {

// The command line (UTF-8) the client was started with; empty: none. It is queued for
// each observer that registers while the command-line callback is enabled.
void setStartupCommandLine(std::string commandLine);

// A second start of the client with this command line (UTF-8), which hands it to the
// running client: one step is queued on the UI queue, which gives it to every observer
// registered when the step runs, in registration order.
void relayCommandLine(std::string commandLine);

// Observers registered now (those that are gone are not counted).
std::size_t commandLineListenerCount();
bool isCommandLineCallbackEnabled();

// No observers, no start-up command line, the callback enabled.
void reset();

}  // namespace quelvoutils::sim
