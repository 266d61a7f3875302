/*
 * Relays a reset prompt's answers from the view to the controller's own observers, one
 * notification for one. Create checks the inputs and has the controller built and attached to the
 * view; after that each On method is called by the view and notifies the matching member of the
 * other interface. Nothing is stored or decided on the way, so a new kind of answer needs a member
 * in both observer interfaces and a relay here.
 */
#include "signin/prompts/resetquelvocontroller.h"

#include <utility>

#include "signin/prompts/iresetquelvocontrollerobserver.h"
#include "signin/screencontrollerfactory.h"

std::shared_ptr<ResetQuelvoController> ResetQuelvoController::Create(
    std::shared_ptr<IResetQuelvoView> view, std::shared_ptr<QarnUnified::SystemService> system,
    std::shared_ptr<QarnUnified::ConfigService> config, IPluginRuntime* runtime) {
    // The runtime is only tested, not passed on or kept.
    if (!view || !system || !config || runtime == nullptr) {
        return nullptr;
    }
    return MakeScreenController<ResetQuelvoController, IResetQuelvoViewObserver>(view, std::move(system),
                                                                                 std::move(config));
}

ResetQuelvoController::ResetQuelvoController(std::shared_ptr<IResetQuelvoView> view,
                                             std::shared_ptr<QarnUnified::SystemService> system,
                                             std::shared_ptr<QarnUnified::ConfigService> config)
    : m_view(std::move(view)), m_system(std::move(system)), m_config(std::move(config)) {}

void ResetQuelvoController::OnResetAccepted() {
    Notify(&IResetQuelvoControllerObserver::OnResetQuelvoAccepted);
}

void ResetQuelvoController::OnResetDismissed() {
    Notify(&IResetQuelvoControllerObserver::OnResetQuelvoDismissed);
}

void ResetQuelvoController::OnKeepCertificateAccepted() {
    Notify(&IResetQuelvoControllerObserver::OnKeepSecurePhoneCertificateResetQuelvoAccepted);
}

void ResetQuelvoController::OnRemoveCertificateAccepted() {
    Notify(&IResetQuelvoControllerObserver::OnRemoveSecurePhoneCertificateResetQuelvoAccepted);
}
