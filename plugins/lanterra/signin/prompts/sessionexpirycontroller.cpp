/*
 * Serves the session-expired prompt from the framework's life cycle: it fills the view with the
 * session's state and remaining time on request, and starts a renewal of the single-sign-on
 * session when asked. Without a life cycle both do nothing.
 */
#include "signin/prompts/sessionexpirycontroller.h"

#include <utility>

#include "signin/screencontrollerfactory.h"

std::shared_ptr<SessionExpiryController> SessionExpiryController::Create(
    std::shared_ptr<ISessionExpiryView> view, std::shared_ptr<QarnUnified::SystemService> system,
    IPluginRuntime* runtime) {
    // The runtime is required but not kept; the constructor takes only the view and the service.
    if (!view || !system || runtime == nullptr) {
        return nullptr;
    }
    return MakeScreenController<SessionExpiryController, ISessionExpiryViewObserver>(view, std::move(system));
}

SessionExpiryController::SessionExpiryController(std::shared_ptr<ISessionExpiryView> view,
                                                 std::shared_ptr<QarnUnified::SystemService> system)
    : m_view(std::move(view)), m_system(std::move(system)) {}

void SessionExpiryController::RenewSSOSession() {
    if (const auto lifeCycle = m_system->getLifeCycle()) {
        lifeCycle->renewSSOSession();
    }
}

void SessionExpiryController::OnViewReady() {
    const auto lifeCycle = m_system->getLifeCycle();
    if (!lifeCycle) {
        return;
    }
    m_view->SetSsoState(lifeCycle->getSSOSessionState());
    // Passed on unconverted: this view's interface takes microseconds, whereas the about-to-expire
    // view takes seconds.
    m_view->SetExpirationTimeMin(lifeCycle->getSSOSessionRemainingTime());
}
