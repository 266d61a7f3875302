// The bare COM object: the class factory from DllGetClassObject, the plug-in object
// from CreateInstance, and both released.

#include <benchmark/benchmark.h>

#include "host/quelvoplugin.h"
#include "loadedplugin.h"

namespace {

// Each iteration times the full round trip and gives both references back, so no objects pile up
// across iterations.
void ComObject(benchmark::State& state) {
    const host::sim::PluginLibrary& library = LoadedPlugin::instance().library();
    for (auto _ : state) {
        void* factory = nullptr;
        if (FAILED(library.DllGetClassObject(host::sim::LanterraClassId, IID_IClassFactory, &factory))) {
            state.SkipWithError("the library serves no class factory");
            break;
        }
        void* plugin = nullptr;
        // The result is kept rather than tested at once, so that the factory is released on the
        // failing path too, before the loop ends.
        const HRESULT created =
            static_cast<IClassFactory*>(factory)->CreateInstance(nullptr, IQuelvoPlugin::iid, &plugin);
        if (SUCCEEDED(created)) {
            // CreateInstance handed over one reference, which is given back here.
            static_cast<IUnknown*>(plugin)->Release();
        }
        static_cast<IClassFactory*>(factory)->Release();
        if (FAILED(created)) {
            state.SkipWithError("the class factory made no plug-in object");
            break;
        }
    }
}
BENCHMARK(ComObject);

}  // namespace
