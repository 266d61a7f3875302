/*
 * Creates one object through a factory released straight afterwards; the caller owns the returned
 * reference and must release it.
 */
#include "simulatedhost.h"

IQuelvoPlugin* CreatePlugin(const host::sim::PluginLibrary& library) {
    IClassFactory* factory = library.factory();
    if (factory == nullptr) {
        return nullptr;
    }
    void* plugin = nullptr;
    factory->CreateInstance(nullptr, IQuelvoPlugin::iid, &plugin);
    factory->Release();
    return static_cast<IQuelvoPlugin*>(plugin);
}
