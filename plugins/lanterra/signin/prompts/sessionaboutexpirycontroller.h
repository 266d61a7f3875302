#pragma once
// The session-about-to-expire prompt's controller: it gives its view the framework's
// session state and the refresh token's remaining seconds when the view is displayed,
// and asks the framework to refresh the session when the user chooses to.

#include <memory>

#include "qarn/systemservice.h"
#include "signin/observableobject.h"
#include "signin/prompts/isessionaboutexpirycontroller.h"
#include "signin/prompts/isessionaboutexpiryview.h"
#include "signin/prompts/isessionaboutexpiryviewobserver.h"

class SessionAboutExpiryController final : public ISessionAboutExpiryController,
                                           public ISessionAboutExpiryViewObserver,
                                           public ObservableObject,
                                           public std::enable_shared_from_this<SessionAboutExpiryController> {
public:
    // Empty without the view or the system service; otherwise the controller observes
    // the view.
    static std::shared_ptr<SessionAboutExpiryController> Create(
        std::shared_ptr<ISessionAboutExpiryView> view, std::shared_ptr<QarnUnified::SystemService> system);
    SessionAboutExpiryController(std::shared_ptr<ISessionAboutExpiryView> view,
                                 std::shared_ptr<QarnUnified::SystemService> system);

    std::shared_ptr<IModalDialogWindow> GetView() override { return m_view; }
    void RefreshOAuthSession() override;
    void Close() override { m_view->Close(); }

    void OnViewReady() override;
    void OnRefreshPressed() override { RefreshOAuthSession(); }
    void OnDismissed() override {}

private:
    std::shared_ptr<ISessionAboutExpiryView> m_view;
    std::shared_ptr<QarnUnified::SystemService> m_system;
};
