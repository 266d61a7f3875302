#pragma once
// Gives the host runtime of the object that implements it (the hub window's), through
// which its bases log and reach the host.

#include "host/pluginruntime.h"

class PluginRuntimeGetter {
public:
    virtual ~PluginRuntimeGetter() = default;
    virtual IPluginRuntime* GetPluginRuntime() = 0;
};
