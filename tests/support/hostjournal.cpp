/*
 * Searches recorded text without changing it, so repeated queries see the same lines. Host calls
 * go through the same prefix filter as other journals, while log lines must match in full.
 */
#include "support/hostjournal.h"

#include <algorithm>
#include <iterator>

#include "pluginutils/sim.h"
#include "qarn/sim.h"
#include "win32/sim.h"

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&prefix](const std::string& line) { return line.starts_with(prefix); });
    return found;
}

std::vector<std::string> HostCallsStartingWith(const host::sim::SimHost& host, const std::string& prefix) {
    return LinesStartingWith(host.callTexts(), prefix);
}

bool HostLogged(const host::sim::SimHost& host, const std::wstring& text) {
    const auto& lines = host.logLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const host::sim::LogLine& line) { return line.text == text; });
}

// The host's own calls and log lines and the COM task-bar journal are not touched here.
void ClearStandInJournals() {
    win32::sim::clearJournal();
    pluginutils::sim::clearJournal();
    QarnUnified::sim::clearSubscriptionJournal();
}
