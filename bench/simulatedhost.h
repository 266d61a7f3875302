#pragma once
// The host and the service framework that a benchmark's plug-in object is given, and a
// new plug-in object from the loaded library's class factory.

#include "host/pluginlibrary.h"
#include "host/quelvoplugin.h"
#include "host/sim.h"
#include "qarn/sim.h"

struct SimulatedHost {
    host::sim::SimHost host;
    QarnUnified::sim::SimServiceFactory framework;
    host::sim::SimProvider provider{&framework};
};

// A new plug-in object through the library's class factory, or null.
IQuelvoPlugin* CreatePlugin(const host::sim::PluginLibrary& library);
