// LifecycleController: the reset of the user's data. The plain confirmation comes
// first; with a secure-phone certificate installed an accepted confirmation asks next
// whether to keep it. The framework resets only while signed out: a reset accepted in
// another state waits for the framework's next sign-in request and is forgotten when a
// sign-in succeeds instead. The UI log is purged only when the reset is requested, so
// an answer that ends the flow without a reset loses nothing.

#include <utility>

#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "lifecycle/lifecyclecontroller.h"
#include "lifecycle/lifecycleframeworkcallbacks.h"
#include "lifecycle/lifecyclestatename.h"
#include "quelvoutils/logger.h"
#include "quelvoutils/registryutils.h"

void LifecycleController::OnResetQuelvoRequested() { ShowResetQuelvoDialog(); }

void LifecycleController::ShowResetQuelvoDialog() {
    if (const std::shared_ptr<IResetQuelvoController> reset = GetResetQuelvoController()) {
        m_lifecycleView->ShowModal(reset->GetView());
    }
}

void LifecycleController::ShowResetLSCDialog() {
    if (const std::shared_ptr<IResetQuelvoController> reset = GetResetQuelvoCertificateController()) {
        m_lifecycleView->ShowModal(reset->GetView());
    }
}

void LifecycleController::OnResetQuelvoAccepted() {
    if (m_securePhoneCertificatePresent) {
        HostLog({m_inputs.runtime, LogLevel::Info, "LifecycleController::OnResetQuelvoAccepted"},
                L"ShowResetLSCDialog)");
        ShowResetLSCDialog();
        return;
    }
    const QarnUnified::LifeCycleStateEnum::LifeCycleState state = CurrentState();
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnResetQuelvoAccepted"},
            L"call LifeCycle->ResetData(). Current lifecycle state: ", LifeCycleStateToString(state));
    if (state != QarnUnified::LifeCycleStateEnum::SIGNEDOUT) {
        m_resetPending = true;
        HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnResetQuelvoAccepted"},
                L"Reset kept until the next sign-in request.");
        return;
    }
    RequestResetData(false);
}

void LifecycleController::OnResetQuelvoDismissed() {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnResetQuelvoDismissed"},
            L"Reset dismissed.");
}

void LifecycleController::OnKeepSecurePhoneCertificateResetQuelvoAccepted() { RequestResetData(true); }

// The certificate's key goes only once the framework has been asked to reset.
void LifecycleController::OnRemoveSecurePhoneCertificateResetQuelvoAccepted() {
    RequestResetData(false);
    quelvoutils::RegistryUtils::RegDelnode(HKEY_CURRENT_USER, RegistryKeys::QuelvoSecurePhone);
}

void LifecycleController::RunPendingReset() {
    if (std::exchange(m_resetPending, false)) {
        OnResetQuelvoAccepted();
    }
}

void LifecycleController::RequestResetData(bool keepCertificate) {
    quelvoutils::Logger::UILogPurge();
    m_inputs.system->getLifeCycle()->resetData(m_frameworkCallbacks, keepCertificate);
}
