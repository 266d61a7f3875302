// LifecycleController: the answers of the reset prompts and of the advanced settings,
// traced until the reset flow and the screen reports take them up.

#include "common/hostlog.h"
#include "lifecycle/lifecyclecontroller.h"

void LifecycleController::OnResetQuelvoAccepted() {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnResetQuelvoAccepted"},
            L"Reset accepted.");
}

void LifecycleController::OnResetQuelvoDismissed() {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnResetQuelvoDismissed"},
            L"Reset dismissed.");
}

void LifecycleController::OnKeepSecurePhoneCertificateResetQuelvoAccepted() {
    HostLog({m_inputs.runtime, LogLevel::Trace,
             "LifecycleController::OnKeepSecurePhoneCertificateResetQuelvoAccepted"},
            L"Reset accepted, keeping the secure phone certificate.");
}

void LifecycleController::OnRemoveSecurePhoneCertificateResetQuelvoAccepted() {
    HostLog({m_inputs.runtime, LogLevel::Trace,
             "LifecycleController::OnRemoveSecurePhoneCertificateResetQuelvoAccepted"},
            L"Reset accepted, removing the secure phone certificate.");
}

void LifecycleController::OnManualConnectionSettingsApplied() {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnManualConnectionSettingsApplied"},
            L"Advanced settings saved.");
}

void LifecycleController::OnManualConnectionSettingsDismissed() {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnManualConnectionSettingsDismissed"},
            L"Advanced settings dismissed.");
}
