#pragma once
// The e-mail address screen's controller. It fills in the address the framework holds,
// shows the progress text of each life-cycle state, gives the edit the configured prompt
// ("LoginHint"), enables Continue while the edit holds text, and checks the address the
// user confirms: an accepted one is reported to the life-cycle controller, a refused one
// answered with an error banner. The "Advanced settings" link is reported as a banner
// press.

#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "qarn/configservice.h"
#include "qarn/systemservice.h"
#include "signin/email/iemailscreencontroller.h"
#include "signin/email/iemailscreenview.h"
#include "signin/email/iemailscreenviewoberver.h"
#include "signin/observableobject.h"
#include "text/iresourceloader.h"

class EmailScreenController final : public IEmailScreenController,
                                    public IEmailScreenViewOberver,
                                    public ObservableObject,
                                    public std::enable_shared_from_this<EmailScreenController> {
public:
    // Empty when any input is missing. Registered with the view.
    static std::shared_ptr<EmailScreenController> Create(
        const std::shared_ptr<IEmailScreenView>& view, std::shared_ptr<QarnUnified::SystemService> system,
        std::shared_ptr<QarnUnified::ConfigService> config,
        std::shared_ptr<Resource::IResourceLoader> resourceLoader, IPluginRuntime* runtime);

    EmailScreenController(std::shared_ptr<IEmailScreenView> view,
                          std::shared_ptr<QarnUnified::SystemService> system,
                          std::shared_ptr<QarnUnified::ConfigService> config,
                          std::shared_ptr<Resource::IResourceLoader> resourceLoader, IPluginRuntime* runtime);

    // IEmailScreenController
    void ShowMessage(int type, const std::wstring& text) override { m_view->ShowMessage(type, text); }
    void HideMessage() override { m_view->HideMessage(); }
    void FillEmailAddress() override;
    std::shared_ptr<IView> GetView() override { return m_view; }
    void ShowProgressState(QarnUnified::LifeCycleStateEnum::LifeCycleState state) override;

    // IEmailScreenViewOberver
    void OnMessagePressed() override;
    void OnViewCreated() override;
    void OnEmailEnteredPressed(const std::wstring& text) override;
    void OnEmailTextChanged(const std::wstring& text) override { m_view->EnableContinue(!text.empty()); }
    void OnAdvancedSettingsPressed() override { OnMessagePressed(); }

private:
    // The configured prompt of the edit; empty when none is set.
    std::wstring LoginHint() const;

    std::shared_ptr<QarnUnified::SystemService> m_system;
    std::shared_ptr<QarnUnified::ConfigService> m_config;
    std::shared_ptr<Resource::IResourceLoader> m_resourceLoader;
    IPluginRuntime* m_runtime;
    std::shared_ptr<IEmailScreenView> m_view;
};
