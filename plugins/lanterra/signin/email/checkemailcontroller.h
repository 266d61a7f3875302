#pragma once
// The check-your-e-mail screen's controller. It names, in the screen's text, the address
// the framework holds, filled in again each time the screen is shown so that it is the
// address the user entered last; and it relays the screen's links to the life-cycle
// controller: both retry links as a retry, "Switch Account" as a reset request. The
// screen shows no messages and no progress.

#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "qarn/systemservice.h"
#include "signin/email/icheckemailcontroller.h"
#include "signin/email/icheckemailview.h"
#include "signin/email/icheckemailviewoberver.h"
#include "signin/observableobject.h"
#include "text/iresourceloader.h"

class CheckEmailController final : public ICheckEmailController,
                                   public ICheckEmailViewOberver,
                                   public ObservableObject,
                                   public std::enable_shared_from_this<CheckEmailController> {
public:
    // Empty when any input is missing. Registered with the view.
    static std::shared_ptr<CheckEmailController> Create(
        const std::shared_ptr<ICheckEmailView>& view, std::shared_ptr<QarnUnified::SystemService> system,
        std::shared_ptr<Resource::IResourceLoader> resourceLoader, IPluginRuntime* runtime);

    CheckEmailController(std::shared_ptr<ICheckEmailView> view,
                         std::shared_ptr<QarnUnified::SystemService> system,
                         std::shared_ptr<Resource::IResourceLoader> resourceLoader);

    // ICheckEmailController
    void ShowMessage(int type, const std::wstring& text) override { m_view->ShowMessage(type, text); }
    void HideMessage() override { m_view->HideMessage(); }
    std::shared_ptr<IView> GetView() override { return m_view; }
    void ShowProgressState(QarnUnified::LifeCycleStateEnum::LifeCycleState) override {}

    // ICheckEmailViewOberver
    void OnAlreadyVerifiedPressed() override;
    void OnResendVerificationPressed() override;
    void OnSwitchAccountPressed() override;
    void OnViewCreated() override { FillMessageText(); }
    void OnViewShown() override { FillMessageText(); }

private:
    void FillMessageText();

    std::shared_ptr<QarnUnified::SystemService> m_system;
    std::shared_ptr<Resource::IResourceLoader> m_resourceLoader;
    std::shared_ptr<ICheckEmailView> m_view;
};
