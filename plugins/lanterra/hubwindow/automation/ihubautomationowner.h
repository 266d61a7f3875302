#pragma once
// What the automation interpreter needs of the window it drives: the runtime (logs and
// automation mode) and the window's native and layout handles, read at each command,
// since the interpreter is made before the window exists. The hub window implements it.

#include "host/pluginruntime.h"
#include "oq/vexaapi.h"
#include "win32/types.h"

class IHubAutomationOwner {
public:
    virtual ~IHubAutomationOwner() = default;
    virtual IPluginRuntime* GetPluginRuntime() = 0;
    virtual HWND NativeWindow() const = 0;
    virtual HVEXAWND VexaWindow() const = 0;
};
