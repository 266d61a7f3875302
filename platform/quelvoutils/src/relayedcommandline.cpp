/*
 * Splits the "--userpass" value from the line once, in the constructor, so that deliverTo can give
 * several observers the same two texts before the destructor wipes both.
 */
#include "relayedcommandline.h"

#include <utility>

#include "quelvoutils/commandlinehelper.h"
#include "quelvoutils/secureerasestring.h"

namespace quelvoutils {

RelayedCommandLine::RelayedCommandLine(std::string commandLine) : m_commandLine(std::move(commandLine)) {
    CommandLineHelper::extractParameter(m_commandLine, "--userpass", m_userPassValue);
}

RelayedCommandLine::~RelayedCommandLine() {
    secureEraseString(m_commandLine);
    secureEraseString(m_userPassValue);
}

void RelayedCommandLine::deliverTo(CommandLineObserver& observer) const {
    observer.OnCommandLine(m_commandLine, m_userPassValue);
}

}  // namespace quelvoutils
