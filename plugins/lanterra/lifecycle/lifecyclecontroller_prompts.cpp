// LifecycleController: the answers of the advanced settings, traced until the screen
// reports take them up.

#include "common/hostlog.h"
#include "lifecycle/lifecyclecontroller.h"

void LifecycleController::OnManualConnectionSettingsApplied() {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnManualConnectionSettingsApplied"},
            L"Advanced settings saved.");
}

void LifecycleController::OnManualConnectionSettingsDismissed() {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnManualConnectionSettingsDismissed"},
            L"Advanced settings dismissed.");
}
