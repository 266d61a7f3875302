// The library's four COM server exports, and its entry point with the load and unload
// hooks that call it.

#include <new>

#include "com/unknown.h"
#include "common/comboundary.h"
#include "common/pluginmodule.h"
#include "module/dllexports.h"
#include "module/pluginfactory.h"
#include "win32/module.h"

#define LANTERRA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The plug-in object's class id: the only class the library serves.
constexpr CLSID CLSID_Lanterra = MakeGuid("A73DAFCF-0BB9-4DDB-8791-F43AA7498E40");

}  // namespace

// The entry point: keeps the module handle when the library is attached to the process.
extern "C" BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        PluginModule::SetInstance(instance);
    }
    return TRUE;
}

namespace {

// The module handle of this library: the module that holds this function.
HINSTANCE OwnModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&OwnModule), &module);
    return module;
}

// The loader runs these as the run-time start-up code calls a DLL's entry point: with
// the module handle (the library's load address) and the reason.
__attribute__((constructor)) void OnLibraryLoad() { DllMain(OwnModule(), DLL_PROCESS_ATTACH, nullptr); }
__attribute__((destructor)) void OnLibraryUnload() { DllMain(OwnModule(), DLL_PROCESS_DETACH, nullptr); }

}  // namespace

LANTERRA_EXPORT HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** object) try {
    if (rclsid != CLSID_Lanterra) {
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    if (object == nullptr) {
        return E_POINTER;
    }
    auto* factory = new (std::nothrow) CPluginFactory(MakePluginObjectFactory());
    if (factory == nullptr) {
        *object = nullptr;
        return E_OUTOFMEMORY;
    }
    // QueryInterface gives the factory its first reference; on failure the reference
    // taken here is dropped at once, which destroys the factory and unlocks the module.
    factory->AddRef();
    const HRESULT result = factory->QueryInterface(riid, object);
    factory->Release();
    return result;
} catch (...) {
    return ComBoundary(nullptr, "DllGetClassObject");
}

LANTERRA_EXPORT HRESULT DllCanUnloadNow() { return PluginModule::LockCount() == 0 ? S_OK : S_FALSE; }

// Registration is done by the client's installer; both exports share one body that
// registers nothing.
static HRESULT RegistrationNotSupported() { return S_FALSE; }

LANTERRA_EXPORT HRESULT DllRegisterServer() { return RegistrationNotSupported(); }

LANTERRA_EXPORT HRESULT DllUnregisterServer() { return RegistrationNotSupported(); }
