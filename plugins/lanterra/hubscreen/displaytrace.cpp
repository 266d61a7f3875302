/*
 * Builds one display line and hands the same text to the automation queue and to the log.
 */
#include "hubscreen/displaytrace.h"

#include "quelvoutils/automationlistener.h"
#include "quelvoutils/automationutils.h"

std::wstring DisplayTraceLine(std::wstring_view kind, UINT number, std::wstring_view text) {
    // The prefix already opens the first bracket, so kind, number and text only need the
    // separators between them.
    std::wstring line(kUiDisplayPrefix);
    line.append(kind).append(L"]-[").append(std::to_wstring(number)).append(L"]-[").append(text).append(L"]");
    return line;
}

void TraceDisplay(const LogSite& site, std::wstring_view kind, UINT number, std::wstring_view text) {
    if (site.runtime == nullptr) {
        return;
    }
    const std::wstring line = DisplayTraceLine(kind, number, text);
    // Only the queue depends on automation mode; HostLog is called either way.
    if (site.runtime->IsAutomationMode()) {
        quelvoutils::AutomationUtils::GetTestInstance()->Enqueue(line);
    }
    HostLog(site, line);
}
