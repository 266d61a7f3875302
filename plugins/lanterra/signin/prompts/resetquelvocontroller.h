#pragma once
// The controller of a reset prompt: it hands its view to the life-cycle controller and
// passes each answer of the view on, unchanged, to its own observers
// (IResetQuelvoControllerObserver).

#include <memory>

#include "host/pluginruntime.h"
#include "qarn/configservice.h"
#include "qarn/systemservice.h"
#include "signin/observableobject.h"
#include "signin/prompts/iresetquelvocontroller.h"
#include "signin/prompts/iresetquelvoview.h"
#include "signin/prompts/iresetquelvoviewobserver.h"

class ResetQuelvoController final : public IResetQuelvoController,
                                    public IResetQuelvoViewObserver,
                                    public ObservableObject,
                                    public std::enable_shared_from_this<ResetQuelvoController> {
public:
    // Empty when any input is missing; otherwise the controller observes the view.
    static std::shared_ptr<ResetQuelvoController> Create(std::shared_ptr<IResetQuelvoView> view,
                                                         std::shared_ptr<QarnUnified::SystemService> system,
                                                         std::shared_ptr<QarnUnified::ConfigService> config,
                                                         IPluginRuntime* runtime);
    // The services are held for the prompt's life; no call is made on them.
    ResetQuelvoController(std::shared_ptr<IResetQuelvoView> view,
                          std::shared_ptr<QarnUnified::SystemService> system,
                          std::shared_ptr<QarnUnified::ConfigService> config);

    std::shared_ptr<IModalDialogWindow> GetView() override { return m_view; }

    void OnResetAccepted() override;
    void OnResetDismissed() override;
    void OnKeepCertificateAccepted() override;
    void OnRemoveCertificateAccepted() override;

private:
    std::shared_ptr<IResetQuelvoView> m_view;
    std::shared_ptr<QarnUnified::SystemService> m_system;
    std::shared_ptr<QarnUnified::ConfigService> m_config;
};
