#pragma once
// The session-expired prompt's controller: it gives its view the framework's session
// state and remaining time when the view is about to show its box, and asks the
// framework to renew the session when the user chooses to.

#include <memory>

#include "host/pluginruntime.h"
#include "qarn/systemservice.h"
#include "signin/observableobject.h"
#include "signin/prompts/isessionexpirycontroller.h"
#include "signin/prompts/isessionexpiryview.h"
#include "signin/prompts/isessionexpiryviewobserver.h"

class SessionExpiryController final : public ISessionExpiryController,
                                      public ISessionExpiryViewObserver,
                                      public ObservableObject,
                                      public std::enable_shared_from_this<SessionExpiryController> {
public:
    // Empty when any input is missing; otherwise the controller observes the view.
    static std::shared_ptr<SessionExpiryController> Create(std::shared_ptr<ISessionExpiryView> view,
                                                           std::shared_ptr<QarnUnified::SystemService> system,
                                                           IPluginRuntime* runtime);
    SessionExpiryController(std::shared_ptr<ISessionExpiryView> view,
                            std::shared_ptr<QarnUnified::SystemService> system);

    std::shared_ptr<IModalDialogWindow> GetView() override { return m_view; }
    void Close() override { m_view->Close(); }
    void RenewSSOSession() override;

    void OnViewReady() override;
    void OnRenewPressed() override { RenewSSOSession(); }
    void OnDismissed() override {}

private:
    std::shared_ptr<ISessionExpiryView> m_view;
    std::shared_ptr<QarnUnified::SystemService> m_system;
};
