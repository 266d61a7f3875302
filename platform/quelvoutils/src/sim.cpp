#include "quelvoutils/sim.h"

#include <utility>

#include "commandlinerelay.h"

namespace quelvoutils::sim {

void setStartupCommandLine(std::string commandLine) {
    CommandLineRelay::instance().setStartupCommandLine(std::move(commandLine));
}

void relayCommandLine(std::string commandLine) { CommandLineRelay::instance().relay(std::move(commandLine)); }

std::size_t commandLineListenerCount() { return CommandLineRelay::instance().listenerCount(); }

bool isCommandLineCallbackEnabled() { return CommandLineRelay::instance().callbackEnabled(); }

void reset() { CommandLineRelay::instance().reset(); }

}  // namespace quelvoutils::sim
