// LifecycleController: the answers of the reset prompts, traced until the reset flow
// takes them up.

#include "common/hostlog.h"
#include "lifecycle/lifecyclecontroller.h"

// Each answer becomes one trace line, logged through the runtime under the method's own name. The
// handlers change no field and call no other method of the controller, so they need no order among
// themselves. The two certificate answers have separate texts, so the log tells which choice was
// made.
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
