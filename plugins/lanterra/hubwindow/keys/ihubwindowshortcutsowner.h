#pragma once
// What the shortcuts need of the window they serve: the runtime and the service factory,
// the window's native and layout handles, the hub screen (the tabs), the window mode,
// and the window's restore and settings menu. The hub window implements it.

#include <memory>

#include "host/pluginruntime.h"
#include "hubscreen/ihubscreenview.h"
#include "oq/vexaapi.h"
#include "qarn/servicefactory.h"
#include "win32/types.h"

class IHubWindowShortcutsOwner {
public:
    virtual ~IHubWindowShortcutsOwner() = default;
    virtual IPluginRuntime* GetPluginRuntime() = 0;
    virtual QarnUnified::ServiceFactory* ServiceFactory() const = 0;
    virtual HWND NativeWindow() const = 0;
    virtual HVEXAWND VexaWindow() const = 0;
    virtual const std::shared_ptr<IHubScreenView>& GetHubScreen() const = 0;
    virtual bool IsOneWindowMode() const = 0;
    virtual bool getIsForeground() const = 0;
    virtual void RestoreFromTray() = 0;
    virtual void ShowSettingsMenuFromButton() = 0;
};
