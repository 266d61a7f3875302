#pragma once
// Makes the objects of the plug-in's other subsystems that the plug-in object builds at
// start-up and sign-in: the hub window, the life-cycle controller, the text-processor
// set-up, the forced-logout listener, the docked window, the problem-report listener and
// the "UpdateSizeCmd" command. An empty reference means the
// object does not exist (yet): the plug-in object then takes the documented path without
// it. PluginObjectFactory is the library's own; tests give the plug-in object one that
// makes fakes.

#include <memory>

#include "common/ibambi.h"
#include "host/pluginruntime.h"
#include "hubscreen/idockwindow.h"
#include "lifecycle/ilifecyclecontroller.h"
#include "lifecycle/listeners/iimpservicessetter.h"
#include "lifecycle/listeners/ilogoutlistener.h"
#include "lifecycle/listeners/iprtlistener.h"
#include "module/idocktoolbarhandler.h"
#include "pluginutils/command.h"
#include "qarn/configservice.h"
#include "qarn/contactservice.h"
#include "qarn/presenceservice.h"
#include "qarn/servicefactory.h"
#include "qarn/systemservice.h"
#include "signin/ivisualwindow.h"
#include "text/iresourceloader.h"

class CHubWindow;

class IPluginObjectFactory {
public:
    virtual ~IPluginObjectFactory() = default;

    // The hub window object, before Init; never empty.
    virtual std::shared_ptr<CHubWindow> CreateHubWindow() = 0;
    // Empty when an input it needs is missing.
    virtual std::shared_ptr<ILifecycleController> CreateLifecycleController(
        IPluginRuntime* runtime, std::shared_ptr<IVisualWindow> signInFrame,
        std::shared_ptr<QarnUnified::SystemService> system,
        std::shared_ptr<QarnUnified::ConfigService> config,
        std::shared_ptr<QarnUnified::ContactService> contact,
        std::shared_ptr<Resource::IResourceLoader> resourceLoader, std::shared_ptr<IBambi> bambi,
        std::shared_ptr<CHubWindow> hubWindow) = 0;
    virtual std::shared_ptr<IImpServicesSetter> CreateImpServicesSetter(
        std::shared_ptr<QarnUnified::PresenceService> presence,
        std::shared_ptr<QarnUnified::ConfigService> config, IPluginRuntime* runtime,
        bool teamMessagingMode) = 0;
    virtual std::shared_ptr<ILogoutListener> CreateLogoutListener(IPluginRuntime* runtime,
                                                                  QarnUnified::ServiceFactory* serviceFactory,
                                                                  DWORD hubId) = 0;
    // The docked window object, before its window exists.
    virtual std::shared_ptr<IDockWindow> CreateDockWindow(IDockToolbarHandler& handler,
                                                          IPluginRuntime* runtime,
                                                          QarnUnified::ServiceFactory* serviceFactory,
                                                          HWND hubWindow) = 0;
    // The problem-report listener, not started yet.
    virtual std::shared_ptr<IPrtListener> CreatePrtListener(HWND hubWindow,
                                                            QarnUnified::ServiceFactory* serviceFactory,
                                                            IPluginRuntime* runtime) = 0;
    // The "UpdateSizeCmd" command of the one-window layout, holding the hub window (not
    // owned: the hub window removes the command when it is destroyed).
    virtual std::shared_ptr<pluginutils::Command> CreateUpdateSizeCommand(CHubWindow& hubWindow) = 0;
};
