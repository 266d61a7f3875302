/*
 * Makes the concrete objects behind the interfaces that the plug-in object works with and hands
 * each back in a shared pointer. The factory has no state and keeps no reference, so the caller
 * decides how long a result lives. Shared pointers are passed on to the new object, while raw
 * pointers and references go through without any share of ownership.
 */
#include "module/pluginobjectfactory.h"

#include "hubscreen/dock/dockwindow.h"
#include "hubscreen/updatesizecmd.h"
#include "hubwindow/hubwindow.h"
#include "lifecycle/lifecyclecontroller.h"
#include "lifecycle/lifecyclescreenfactory.h"
#include "lifecycle/listeners/impservicessetter.h"
#include "lifecycle/listeners/logoutlistener.h"
#include "lifecycle/listeners/prtlistener.h"

std::shared_ptr<CHubWindow> PluginObjectFactory::CreateHubWindow() { return std::make_shared<CHubWindow>(); }

std::shared_ptr<ILifecycleController> PluginObjectFactory::CreateLifecycleController(
    IPluginRuntime* runtime, std::shared_ptr<IVisualWindow> signInFrame,
    std::shared_ptr<QarnUnified::SystemService> system, std::shared_ptr<QarnUnified::ConfigService> config,
    std::shared_ptr<QarnUnified::ContactService> contact,
    std::shared_ptr<Resource::IResourceLoader> resourceLoader, std::shared_ptr<IBambi> bambi,
    std::shared_ptr<CHubWindow> hubWindow) {
    // The screen factory has to be made first, with its own copy of the window pointer, because
    // the next statement moves hubWindow away.
    auto screens = std::make_shared<LifecycleScreenFactory>(hubWindow);
    return LifecycleController::Create(runtime, signInFrame, std::move(system), std::move(config),
                                       std::move(contact), std::move(resourceLoader), std::move(bambi),
                                       std::move(hubWindow), std::move(screens));
}

std::shared_ptr<IImpServicesSetter> PluginObjectFactory::CreateImpServicesSetter(
    std::shared_ptr<QarnUnified::PresenceService> presence,
    std::shared_ptr<QarnUnified::ConfigService> config, IPluginRuntime* runtime, bool teamMessagingMode) {
    // The mode is a plain bool that the caller has already read, so a later change of mode does
    // not reach the setter through this argument.
    return std::make_shared<ImpServicesSetter>(std::move(presence), std::move(config), runtime,
                                               teamMessagingMode);
}

std::shared_ptr<ILogoutListener> PluginObjectFactory::CreateLogoutListener(
    IPluginRuntime* runtime, QarnUnified::ServiceFactory* serviceFactory, DWORD hubId) {
    return std::make_shared<LogoutListener>(runtime, serviceFactory, hubId);
}

std::shared_ptr<IDockWindow> PluginObjectFactory::CreateDockWindow(
    IDockToolbarHandler& handler, IPluginRuntime* runtime, QarnUnified::ServiceFactory* serviceFactory,
    HWND hubWindow) {
    // The handler comes as a reference, so one must exist at the call; its address alone is passed
    // on, which does not keep it alive.
    return std::make_shared<DockWindow>(&handler, runtime, serviceFactory, hubWindow);
}

std::shared_ptr<IPrtListener> PluginObjectFactory::CreatePrtListener(
    HWND hubWindow, QarnUnified::ServiceFactory* serviceFactory, IPluginRuntime* runtime) {
    return std::make_shared<CPrtListener>(hubWindow, serviceFactory, runtime);
}

std::shared_ptr<pluginutils::Command> PluginObjectFactory::CreateUpdateSizeCommand(CHubWindow& hubWindow) {
    return std::make_shared<UpdateSizeCmd>(hubWindow);
}
