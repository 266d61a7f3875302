#pragma once

#include <string>

#include "quelvoutils/commandlineobserver.h"

namespace quelvoutils {

// One command line on its way to the observers, with its "--userpass" value taken out;
// both plain texts are overwritten when it goes.
class RelayedCommandLine {
public:
    explicit RelayedCommandLine(std::string commandLine);
    ~RelayedCommandLine();
    RelayedCommandLine(const RelayedCommandLine&) = delete;
    RelayedCommandLine& operator=(const RelayedCommandLine&) = delete;

    void deliverTo(CommandLineObserver& observer) const;

private:
    std::string m_commandLine;
    std::string m_userPassValue;
};

}  // namespace quelvoutils
