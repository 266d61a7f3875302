#pragma once
// What the menus need of the window that holds them: the runtime, the plug-in object as
// the host knows it, the service factory, the host's shell menus and hub, the window's
// native and layout handles, the hub id and the menu commands' entries, whether the
// sign-in view is shown, the exit, the message-box broker, and the dialogs the menu
// commands open (made by the window's factory). The hub window implements it.

#include <functional>
#include <memory>

#include "com/comptr.h"
#include "common/ibambi.h"
#include "dialogs/iaboutdialog.h"
#include "dialogs/ichangepassworddialog.h"
#include "host/hubhost.h"
#include "host/pluginruntime.h"
#include "host/quelvoplugin.h"
#include "host/quelvoshellmenu.h"
#include "host/quelvoshellmenuevents.h"
#include "hubwindow/menus/hubmenucommands.h"
#include "oq/vexaapi.h"
#include "qarn/servicefactory.h"
#include "win32/types.h"

class IHubMenusOwner {
public:
    virtual ~IHubMenusOwner() = default;
    virtual IPluginRuntime* GetPluginRuntime() = 0;
    virtual IQuelvoPlugin* HostPlugin() const = 0;
    virtual QarnUnified::ServiceFactory* ServiceFactory() const = 0;
    virtual const com::ComPtr<IQuelvoShellMenu>& HostShellMenu() const = 0;
    virtual const com::ComPtr<IQuelvoShellMenuEvents>& HostShellMenuEvents() const = 0;
    virtual const com::ComPtr<IHubHost>& HostHub() const = 0;
    virtual HWND NativeWindow() const = 0;
    virtual HVEXAWND VexaWindow() const = 0;
    virtual DWORD HubId() const = 0;
    virtual const HubMenuCommandEntry& MenuCommand(HubMenuCommand command) const = 0;
    virtual bool IsSignInViewShown() const = 0;
    virtual void ExitApplication() = 0;
    virtual std::shared_ptr<IBambi> MessageBoxBroker() const = 0;
    // The about box calls `onClosed` when the user has closed it.
    virtual std::shared_ptr<IAboutDialog> CreateAboutDialog(IPluginRuntime* runtime,
                                                            IQuelvoPlugin* hostPlugin,
                                                            QarnUnified::ServiceFactory* serviceFactory,
                                                            std::function<void()> onClosed) = 0;
    virtual std::shared_ptr<IChangePasswordDialog> CreateChangePasswordDialog(
        IPluginRuntime* runtime, IQuelvoPlugin* hostPlugin, QarnUnified::ServiceFactory* serviceFactory,
        HWND parent) = 0;
};
