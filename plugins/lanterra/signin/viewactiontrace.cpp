#include "signin/viewactiontrace.h"

#include <vector>

#include "common/automationtrace.h"
#include "quelvoutils/automationclient.h"
#include "quelvoutils/automationutils.h"

std::wstring UiActionWindowPath(HVEXAWND window) {
    std::vector<TracedWindow> windows;
    for (HVEXAWND current = window; current != nullptr; current = vexaGetParent(current)) {
        const std::wstring text = vexaGetWindowText(current);
        windows.push_back({vexaGetDlgCtrlObjectID(current), text.empty() ? vexaGetHint(current) : text});
    }
    return UiActionPath(windows);
}

void TraceViewCommand(const LogSite& site, HVEXAWND window, UINT commandId, const std::wstring& description) {
    if (!IsHostLogEnabled(site)) {
        return;
    }
    const bool automation = site.runtime->IsAutomationMode();
    const std::wstring record =
        CommandActionRecord(automation ? UiActionWindowPath(window) : std::wstring(), commandId, description);
    HostLog(site, kUiActionPrefix, record);
    if (automation) {
        quelvoutils::AutomationUtils::GetClientInstance()->Enqueue(record);
    }
}
