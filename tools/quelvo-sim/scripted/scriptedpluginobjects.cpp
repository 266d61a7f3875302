// The objects of the other subsystems in the build of the plug-in for simulation: the
// library's own, except for the life-cycle controller, which the simulated client plays
// through the export below.

#include <memory>
#include <string_view>

#include "module/dllexports.h"
#include "module/pluginobjectfactory.h"
#include "scriptedlifecyclecontroller.h"

namespace {

// The controller of the plug-in object made last; the client reaches it by name.
std::weak_ptr<ScriptedLifecycleController> g_controller;

class ScriptedPluginObjectFactory final : public IPluginObjectFactory {
public:
    std::shared_ptr<CHubWindow> CreateHubWindow() override { return m_library.CreateHubWindow(); }
    std::shared_ptr<ILifecycleController> CreateLifecycleController(
        IPluginRuntime*, std::shared_ptr<IVisualWindow>, std::shared_ptr<QarnUnified::SystemService>,
        std::shared_ptr<QarnUnified::ConfigService>, std::shared_ptr<QarnUnified::ContactService>,
        std::shared_ptr<Resource::IResourceLoader>, std::shared_ptr<IBambi>,
        std::shared_ptr<CHubWindow>) override {
        auto controller = std::make_shared<ScriptedLifecycleController>();
        g_controller = controller;
        return controller;
    }
    std::shared_ptr<IImpServicesSetter> CreateImpServicesSetter(
        std::shared_ptr<QarnUnified::PresenceService> presence,
        std::shared_ptr<QarnUnified::ConfigService> config, IPluginRuntime* runtime,
        bool teamMessagingMode) override {
        return m_library.CreateImpServicesSetter(std::move(presence), std::move(config), runtime,
                                                 teamMessagingMode);
    }
    std::shared_ptr<ILogoutListener> CreateLogoutListener(IPluginRuntime* runtime,
                                                          QarnUnified::ServiceFactory* serviceFactory,
                                                          DWORD hubId) override {
        return m_library.CreateLogoutListener(runtime, serviceFactory, hubId);
    }
    std::shared_ptr<IDockWindow> CreateDockWindow(IDockToolbarHandler& handler, IPluginRuntime* runtime,
                                                  QarnUnified::ServiceFactory* serviceFactory,
                                                  HWND hub) override {
        return m_library.CreateDockWindow(handler, runtime, serviceFactory, hub);
    }
    std::shared_ptr<IPrtListener> CreatePrtListener(HWND hub, QarnUnified::ServiceFactory* serviceFactory,
                                                    IPluginRuntime* runtime) override {
        return m_library.CreatePrtListener(hub, serviceFactory, runtime);
    }
    std::shared_ptr<pluginutils::Command> CreateUpdateSizeCommand(CHubWindow& hubWindow) override {
        return m_library.CreateUpdateSizeCommand(hubWindow);
    }

private:
    PluginObjectFactory m_library;
};

}  // namespace

std::shared_ptr<IPluginObjectFactory> MakePluginObjectFactory() {
    return std::make_shared<ScriptedPluginObjectFactory>();
}

// The simulated client's report of the life cycle, on the UI thread: 0 when it was
// sent, 1 for a name that is no report, 2 when no plug-in object has a controller.
extern "C" __attribute__((visibility("default"))) int QuelvoSimLifecycleReport(const char* report);

int QuelvoSimLifecycleReport(const char* report) {
    const std::shared_ptr<ScriptedLifecycleController> controller = g_controller.lock();
    if (!controller) {
        return 2;
    }
    return controller->Report(report != nullptr ? std::string_view(report) : std::string_view()) ? 0 : 1;
}
