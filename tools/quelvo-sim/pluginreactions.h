#pragma once
// What the plug-in did on its own in answer to a command, for the transcript: the
// commands it ran by name, the host calls that act for the user, the addresses it opened
// through the shell, an automatic logout, an item that a full sub-menu could not take,
// and the answers to automation commands. Each
// report gives what happened since the one before, one line each.

#include <cstddef>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "host/sim.h"

class PluginReactions {
public:
    explicit PluginReactions(host::sim::SimHost& host);
    ~PluginReactions();
    PluginReactions(const PluginReactions&) = delete;
    PluginReactions& operator=(const PluginReactions&) = delete;

    // The next command run by name is the simulated client's own (`command NAME`), not
    // a reaction of the plug-in.
    void expectOwnCommandRun();
    // Writes what happened since the last report.
    void report(std::ostream& out);

private:
    // The host's sinks, on whatever thread the plug-in calls from.
    void heardCall(const host::sim::HostCall& call);
    void heardLogLine(const std::string& line);
    void reportCommandRuns(std::ostream& out);
    void reportShellExecutions(std::ostream& out);
    void reportAutomation(std::ostream& out);

    host::sim::SimHost& m_host;
    std::mutex m_lock;
    std::vector<std::string> m_heard;            // guarded by m_lock
    std::vector<std::string> m_automationNotes;  // guarded by m_lock
    std::size_t m_commandRuns = 0;
    std::size_t m_ownCommandRuns = 0;
    std::size_t m_shellExecutions = 0;
    std::size_t m_automationTaken = 0;
    std::size_t m_automationReports = 0;
};
