/*
 * Writes user actions on a view to the host log and, in automation mode, also queues them for the
 * automation client. Both public trace functions supply only a record builder; TraceViewAction
 * decides whether it runs and where its result goes.
 */
#include "signin/viewactiontrace.h"

#include <vector>

#include "common/automationtrace.h"
#include "quelvoutils/automationclient.h"
#include "quelvoutils/automationutils.h"

std::wstring UiActionWindowPath(HVEXAWND window) {
    std::vector<TracedWindow> windows;
    // Goes from the window outward, so a button in a panel in a frame gives three entries, the
    // button first.
    for (HVEXAWND current = window; current != nullptr; current = vexaGetParent(current)) {
        const std::wstring text = vexaGetWindowText(current);
        windows.push_back({vexaGetDlgCtrlObjectID(current), text.empty() ? vexaGetHint(current) : text});
    }
    return UiActionPath(windows);
}

namespace {

// Logs the record made from the path (built only in automation mode) and hands it to the
// automation client in automation mode.
template <class MakeRecord>
void TraceViewAction(const LogSite& site, HVEXAWND window, MakeRecord makeRecord) {
    // Tested first, so a disabled level costs no window walk and also keeps the record from the
    // automation client.
    if (!IsHostLogEnabled(site)) {
        return;
    }
    const bool automation = site.runtime->IsAutomationMode();
    const std::wstring record = makeRecord(automation ? UiActionWindowPath(window) : std::wstring());
    HostLog(site, kUiActionPrefix, record);
    if (automation) {
        quelvoutils::AutomationUtils::GetClientInstance()->Enqueue(record);
    }
}

}  // namespace

void TraceViewCommand(const LogSite& site, HVEXAWND window, UINT commandId, const std::wstring& description) {
    // Capturing by reference is sound because the builder runs before TraceViewAction returns.
    TraceViewAction(site, window, [&](const std::wstring& path) {
        return CommandActionRecord(path, commandId, description);
    });
}

void TraceViewMessage(const LogSite& site, HVEXAWND window, UINT message, WPARAM parameter,
                      const std::wstring& description) {
    TraceViewAction(site, window, [&](const std::wstring& path) {
        return MessageActionRecord(path, message, parameter, description);
    });
}
