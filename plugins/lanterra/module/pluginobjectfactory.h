#pragma once
// The library's factory of the plug-in object's other subsystems. It makes the hub
// window with the library's own factory of the window's subsystems, the life-cycle
// controller with the library's screen factory, the text-processor set-up, the
// forced-logout listener, the docked window and the problem-report listener; each other
// object is made once its subsystem exists in the library, and until then it gives an
// empty reference.

#include "module/ipluginobjectfactory.h"

class PluginObjectFactory final : public IPluginObjectFactory {
public:
    std::shared_ptr<CHubWindow> CreateHubWindow() override;
    std::shared_ptr<ILifecycleController> CreateLifecycleController(
        IPluginRuntime* runtime, std::shared_ptr<IVisualWindow> signInFrame,
        std::shared_ptr<QarnUnified::SystemService> system,
        std::shared_ptr<QarnUnified::ConfigService> config,
        std::shared_ptr<QarnUnified::ContactService> contact,
        std::shared_ptr<Resource::IResourceLoader> resourceLoader, std::shared_ptr<IBambi> bambi,
        std::shared_ptr<CHubWindow> hubWindow) override;
    std::shared_ptr<IImpServicesSetter> CreateImpServicesSetter(
        std::shared_ptr<QarnUnified::PresenceService> presence,
        std::shared_ptr<QarnUnified::ConfigService> config, IPluginRuntime* runtime,
        bool teamMessagingMode) override;
    std::shared_ptr<ILogoutListener> CreateLogoutListener(IPluginRuntime* runtime,
                                                          QarnUnified::ServiceFactory* serviceFactory,
                                                          DWORD hubId) override;
    std::shared_ptr<IDockWindow> CreateDockWindow(IDockToolbarHandler& handler, IPluginRuntime* runtime,
                                                  QarnUnified::ServiceFactory* serviceFactory,
                                                  HWND hubWindow) override;
    std::shared_ptr<IPrtListener> CreatePrtListener(HWND hubWindow,
                                                    QarnUnified::ServiceFactory* serviceFactory,
                                                    IPluginRuntime* runtime) override;
    std::shared_ptr<pluginutils::Command> CreateUpdateSizeCommand(CHubWindow& hubWindow) override;
};
