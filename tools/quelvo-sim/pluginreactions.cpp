/*
 * Collects what the plug-in did between two calls of report() and prints it grouped by kind, not
 * in order of time. Host calls and log lines are pushed in through the two sinks and wait in lists
 * under m_lock, as they may come from any thread. Command runs, shell executions and the
 * automation listener are polled instead, each against a number remembered in a member. Those
 * numbers have no lock, so expectOwnCommandRun() and report() must not run at the same time.
 */
#include "pluginreactions.h"

#include <string_view>

#include "plekcoreutils/stringutils.h"
#include "pluginutils/sim.h"
#include "quelvoutils/sim.h"
#include "win32/shellsim.h"

namespace {

struct HostAction {
    std::string_view interfaceName;
    std::string_view operation;
};

// The host calls by which the plug-in acts for the user; the others are its bookkeeping.
constexpr HostAction kHostActions[] = {
    {"IPluginRuntime", "SendPayload"},           {"IPluginRuntime", "Relaunch"},
    {"IPluginRuntime", "StartProblemReport"},    {"IHubHost", "SignOutHub"},
    {"IOptionsDialogHost", "OpenOptionsDialog"}, {"ICustomStatusHost", "AddCustomStatus"},
};

// The log lines (as the host writes them readably) that tell of a reaction.
constexpr std::string_view kInactivityLogout = "] CHubWindow::logoutOnInactivityTimeout: ";
constexpr std::string_view kAutomationRefusal = "] AutomationCommand::Execute: ";
constexpr std::string_view kFullSubMenu = "No free command id left for the menu ";

// Both names must match: an operation called SendPayload on another interface is not reported.
bool IsHostAction(const host::sim::HostCall& call) {
    for (const HostAction& action : kHostActions) {
        if (call.interfaceName == action.interfaceName && call.operation == action.operation) {
            return true;
        }
    }
    return false;
}

}  // namespace

PluginReactions::PluginReactions(host::sim::SimHost& host) : m_host(host) {
    // The starting counts keep commands and shell executions from before this object out of the
    // first report.
    m_commandRuns = pluginutils::sim::commandRunCount();
    m_shellExecutions = win32::sim::shellExecutionCount();
    m_host.setCallSink([this](const host::sim::HostCall& call) { heardCall(call); });
    m_host.setLogSink([this](const std::string& line) { heardLogLine(line); });
}

PluginReactions::~PluginReactions() {
    // The sinks hold `this`, so they must be gone before the members are; otherwise the next host
    // call would reach a destroyed object.
    m_host.setCallSink(nullptr);
    m_host.setLogSink(nullptr);
}

void PluginReactions::expectOwnCommandRun() { ++m_ownCommandRuns; }

void PluginReactions::heardCall(const host::sim::HostCall& call) {
    if (IsHostAction(call)) {
        std::lock_guard lock(m_lock);
        m_heard.push_back("host call: " + call.text());
    }
}

void PluginReactions::heardLogLine(const std::string& line) {
    std::lock_guard lock(m_lock);
    // The three tests are independent, so one line could give several entries. The last two keep
    // the text after the marker: a line ending in "for the menu Tools" gives "the sub-menu Tools
    // is full".
    if (line.find(kInactivityLogout) != std::string::npos) {
        m_heard.emplace_back("signed out: automatic logout");
    }
    if (const std::size_t full = line.find(kFullSubMenu); full != std::string::npos) {
        m_heard.push_back("the sub-menu " + line.substr(full + kFullSubMenu.size()) +
                          " is full (no free command id left): the item is not in it");
    }
    if (const std::size_t refusal = line.find(kAutomationRefusal); refusal != std::string::npos) {
        m_automationNotes.push_back(line.substr(refusal + kAutomationRefusal.size()));
    }
}

void PluginReactions::report(std::ostream& out) {
    reportCommandRuns(out);
    std::vector<std::string> heard;
    {
        std::lock_guard lock(m_lock);
        // Swapping empties the list in one step under the lock, so each entry is printed once and
        // the sinks need not wait for the output.
        heard.swap(m_heard);
    }
    for (const std::string& line : heard) {
        out << line << "\n";
    }
    reportShellExecutions(out);
    reportAutomation(out);
}

void PluginReactions::reportCommandRuns(std::ostream& out) {
    for (const pluginutils::sim::CommandRun& run : pluginutils::sim::commandRunsSince(m_commandRuns)) {
        // The client's own runs are taken to be the earliest ones: with one expected and runs A
        // and B recorded, A is passed over and B is printed.
        if (m_ownCommandRuns > 0) {
            --m_ownCommandRuns;
            continue;
        }
        out << "the plug-in ran " << run.name << (run.ran ? "\n" : " (no plug-in has registered it)\n");
    }
    // An expected run that was not recorded must not hide a run of the plug-in in a later report.
    m_ownCommandRuns = 0;
}

void PluginReactions::reportShellExecutions(std::ostream& out) {
    for (const win32::sim::ShellExecution& execution : win32::sim::shellExecutionsSince(m_shellExecutions)) {
        // An empty operation counts as "open" and is printed as "opened"; another verb is printed
        // as it stands, before the file.
        const std::wstring& verb = execution.operation.empty() ? std::wstring(L"open") : execution.operation;
        out << (verb == L"open" ? std::string("opened") : PlekCoreUtils::toString(verb)) << " "
            << PlekCoreUtils::toString(execution.file) << "\n";
    }
}

// The hub window takes each command the listener hands over; the interpreter marks the
// last one processed, or refuses it, and queues its warnings and errors.
void PluginReactions::reportAutomation(std::ostream& out) {
    const quelvoutils::sim::AutomationListenerState listener = quelvoutils::sim::automationListener();
    // Commands still pending are not taken yet: 5 handed over with 2 pending gives 3.
    const std::size_t taken = listener.commandsHandedOver - listener.pendingCommands;
    std::vector<std::string> notes;
    {
        std::lock_guard lock(m_lock);
        notes.swap(m_automationNotes);
    }
    // There is one line however many commands were taken since the last report, as msgProcessed
    // tells only of the last one.
    if (taken > m_automationTaken) {
        out << (listener.msgProcessed ? "automation command processed\n"
                                      : "automation command not processed\n");
    }
    m_automationTaken = taken;
    for (const std::string& note : notes) {
        out << "automation: " << note << "\n";
    }
    if (listener.reports.size() < m_automationReports) {
        m_automationReports = 0;  // a new listener
    }
    // The listener's list is read without removing anything, so the index remembers how far it was
    // printed: with 2 printed and 5 present, entries 2 to 4 follow.
    for (std::size_t index = m_automationReports; index < listener.reports.size(); ++index) {
        out << "automation report: " << listener.reports[index] << "\n";
    }
    m_automationReports = listener.reports.size();
}
