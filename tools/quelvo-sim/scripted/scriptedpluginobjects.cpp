// The objects of the other subsystems in the build of the plug-in for simulation: the
// library's own, except that the life-cycle controller gets the screens of the build
// for simulation and the reports that the simulated client names, through the exports
// below.

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "lifecycle/lifecyclecontroller.h"
#include "module/dllexports.h"
#include "module/pluginobjectfactory.h"
#include "scriptedlifecyclecontroller.h"
#include "scriptedscreenfactory.h"

namespace {

// The controller and screens of the plug-in object made last; the client reaches them
// by name.
std::weak_ptr<ScriptedLifecycleController> g_controller;
std::weak_ptr<ScriptedScreenFactory> g_screens;

class ScriptedPluginObjectFactory final : public IPluginObjectFactory {
public:
    std::shared_ptr<CHubWindow> CreateHubWindow() override { return m_library.CreateHubWindow(); }
    std::shared_ptr<ILifecycleController> CreateLifecycleController(
        IPluginRuntime* runtime, std::shared_ptr<IVisualWindow> signInFrame,
        std::shared_ptr<QarnUnified::SystemService> system,
        std::shared_ptr<QarnUnified::ConfigService> config,
        std::shared_ptr<QarnUnified::ContactService> contact,
        std::shared_ptr<Resource::IResourceLoader> resourceLoader, std::shared_ptr<IBambi> bambi,
        std::shared_ptr<CHubWindow> hubWindow) override {
        auto screens = std::make_shared<ScriptedScreenFactory>();
        auto library = LifecycleController::Create(runtime, signInFrame, std::move(system), std::move(config),
                                                   std::move(contact), std::move(resourceLoader),
                                                   std::move(bambi), std::move(hubWindow), screens);
        if (!library) {
            return nullptr;
        }
        auto controller = std::make_shared<ScriptedLifecycleController>(std::move(library));
        g_controller = controller;
        g_screens = screens;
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

// The sign-in screen shown now, described into `text` (`size` bytes, cut short and
// always ended with a zero), on the UI thread: 0 when written, 2 when no plug-in object
// has a controller.
extern "C" __attribute__((visibility("default"))) int QuelvoSimScreen(char* text, std::size_t size);

int QuelvoSimScreen(char* text, std::size_t size) {
    const std::shared_ptr<ScriptedScreenFactory> screens = g_screens.lock();
    if (!screens || text == nullptr || size == 0) {
        return 2;
    }
    const std::string description = screens->DescribeShown();
    const std::size_t length = std::min(description.size(), size - 1);
    std::memcpy(text, description.data(), length);
    text[length] = '\0';
    return 0;
}
