#pragma once
// What the notification-area menu needs of the window that owns the icon: the runtime
// (logs, analytics, the host's custom statuses), the service factory (presence, system
// and configuration services), whether the user is signed in, and the exit.

#include "host/pluginruntime.h"
#include "qarn/servicefactory.h"

class INotificationAreaMenuOwner {
public:
    virtual ~INotificationAreaMenuOwner() = default;
    virtual IPluginRuntime* GetPluginRuntime() = 0;
    virtual QarnUnified::ServiceFactory* GetServiceFactory() const = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void ExitApplication() = 0;
};
