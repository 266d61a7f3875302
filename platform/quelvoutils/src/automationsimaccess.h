/*
 * Declares static functions that read, drive and reset the automation listener, host and client
 * from outside. The state overloads are chosen by the instance's type and return copies, so a
 * result does not follow later changes.
 */
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "quelvoutils/automationclient.h"
#include "quelvoutils/automationhost.h"
#include "quelvoutils/automationlistener.h"
#include "quelvoutils/sim.h"

namespace quelvoutils {

// The simulation's view into the automation instances.
class AutomationSimAccess {
public:
    // There is nothing to construct: each function works on the instance passed to it.
    AutomationSimAccess() = delete;

    static sim::AutomationListenerState state(const AutomationListener& listener);
    static bool waitForSessions(const AutomationListener& listener, std::size_t ended,
                                std::chrono::milliseconds timeout);
    static sim::AutomationEndpoint state(const AutomationHost& host);
    static sim::AutomationEndpoint state(const AutomationClient& client);
    static std::vector<std::wstring> records(const AutomationClient& client);
    // `line` is not const, so the caller should not count on its content afterwards.
    static void sendLine(AutomationListener& listener, std::string& line);

    // Stops the instance and forgets what it kept.
    static void reset(AutomationListener& listener);
    static void reset(AutomationHost& host);
    static void reset(AutomationClient& client);
};

}  // namespace quelvoutils
