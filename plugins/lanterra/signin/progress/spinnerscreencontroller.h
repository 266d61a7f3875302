#pragma once
// The progress screen's controller: it sets the status text of each life-cycle state
// and chooses between the user's photo with the user's name and the product logo. The
// screen reports nothing to the life-cycle controller.

#include <memory>

#include "host/pluginruntime.h"
#include "qarn/contactservice.h"
#include "qarn/systemservice.h"
#include "signin/observableobject.h"
#include "signin/progress/ispinnerscreencontroller.h"
#include "signin/progress/ispinnerscreenview.h"
#include "signin/progress/ispinnerscreenviewoberver.h"
#include "text/iresourceloader.h"

class SpinnerScreenController final : public ISpinnerScreenController,
                                      public ISpinnerScreenViewOberver,
                                      public ObservableObject,
                                      public std::enable_shared_from_this<SpinnerScreenController> {
public:
    // Empty when the view, the system service or the runtime is missing; without a
    // contact service the logo always shows, without a resource loader every text is
    // empty. Registered with the view.
    static std::shared_ptr<SpinnerScreenController> Create(
        const std::shared_ptr<ISpinnerScreenView>& view, std::shared_ptr<QarnUnified::SystemService> system,
        std::shared_ptr<QarnUnified::ContactService> contact,
        std::shared_ptr<Resource::IResourceLoader> resourceLoader, IPluginRuntime* runtime);

    SpinnerScreenController(std::shared_ptr<ISpinnerScreenView> view,
                            std::shared_ptr<QarnUnified::SystemService> system,
                            std::shared_ptr<QarnUnified::ContactService> contact,
                            std::shared_ptr<Resource::IResourceLoader> resourceLoader,
                            IPluginRuntime* runtime);

    // ISpinnerScreenController
    void ShowProgressState(QarnUnified::LifeCycleStateEnum::LifeCycleState state) override;
    std::shared_ptr<IView> GetView() override { return m_view; }

    // ISpinnerScreenViewOberver
    void OnViewCreated() override;
    void OnDisplaySpinningMode() override;

private:
    std::shared_ptr<QarnUnified::SystemService> m_system;
    std::shared_ptr<QarnUnified::ContactService> m_contact;
    std::shared_ptr<ISpinnerScreenView> m_view;
    IPluginRuntime* m_runtime;
    std::shared_ptr<Resource::IResourceLoader> m_resourceLoader;
};
