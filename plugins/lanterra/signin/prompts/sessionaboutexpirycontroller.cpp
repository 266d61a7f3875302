/*
 * Links the about-to-expire prompt to the framework's life cycle in both directions: session state
 * and time go to the view when it announces a display, and a press of refresh goes back as a
 * session refresh. The life cycle is fetched anew at each use and may be null, in which case the
 * call does nothing.
 */
#include "signin/prompts/sessionaboutexpirycontroller.h"

#include <utility>

#include "signin/screencontrollerfactory.h"

std::shared_ptr<SessionAboutExpiryController> SessionAboutExpiryController::Create(
    std::shared_ptr<ISessionAboutExpiryView> view, std::shared_ptr<QarnUnified::SystemService> system) {
    if (!view || !system) {
        return nullptr;
    }
    return MakeScreenController<SessionAboutExpiryController, ISessionAboutExpiryViewObserver>(
        view, std::move(system));
}

SessionAboutExpiryController::SessionAboutExpiryController(std::shared_ptr<ISessionAboutExpiryView> view,
                                                           std::shared_ptr<QarnUnified::SystemService> system)
    : m_view(std::move(view)), m_system(std::move(system)) {}

void SessionAboutExpiryController::RefreshOAuthSession() {
    if (const auto lifeCycle = m_system->getLifeCycle()) {
        lifeCycle->refreshOAuthSession();
    }
}

void SessionAboutExpiryController::OnViewReady() {
    const auto lifeCycle = m_system->getLifeCycle();
    if (!lifeCycle) {
        // The view then keeps its earlier values; a new view's state is 0, so it shows no box.
        return;
    }
    // Both values must be set before this method returns, because the view reads them right after
    // its notification.
    m_view->SetSsoState(lifeCycle->getSSOSessionState());
    m_view->SetExpirationTimeMin(std::int64_t{lifeCycle->getRefreshTokenRemainingSeconds()});
}
