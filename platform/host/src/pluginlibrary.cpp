/*
 * Loads the plug-in as a shared library and forwards the four COM server calls to it. After
 * construction either all four exports are resolved, or the handle is null and m_error says why;
 * the forwarding methods need the first outcome. Objects obtained through factory() run code
 * inside the library, so release them before this object is destroyed.
 */
#include "host/pluginlibrary.h"

#include <dlfcn.h>

namespace {

template <class Function>
Function Resolve(void* handle, const char* name) {
    return reinterpret_cast<Function>(dlsym(handle, name));
}

}  // namespace

namespace host::sim {

PluginLibrary::PluginLibrary(const std::string& path) {
    // RTLD_NOW resolves undefined symbols at once, so a missing dependency fails here and not at
    // some later call.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr) {
        m_error = dlerror();
        return;
    }
    m_getClassObject = Resolve<GetClassObject>(m_handle, "DllGetClassObject");
    m_canUnloadNow = Resolve<NoArguments>(m_handle, "DllCanUnloadNow");
    m_registerServer = Resolve<NoArguments>(m_handle, "DllRegisterServer");
    m_unregisterServer = Resolve<NoArguments>(m_handle, "DllUnregisterServer");
    if (!m_getClassObject || !m_canUnloadNow || !m_registerServer || !m_unregisterServer) {
        m_error = "the library lacks a COM server export";
        dlclose(m_handle);
        // Keeps the destructor from closing the library a second time and makes symbol() answer
        // null.
        m_handle = nullptr;
    }
}

PluginLibrary::~PluginLibrary() {
    if (m_handle != nullptr) {
        dlclose(m_handle);
    }
}

HRESULT PluginLibrary::DllGetClassObject(REFCLSID rclsid, REFIID riid, void** object) const {
    return m_getClassObject(rclsid, riid, object);
}

HRESULT PluginLibrary::DllCanUnloadNow() const { return m_canUnloadNow(); }
HRESULT PluginLibrary::DllRegisterServer() const { return m_registerServer(); }
HRESULT PluginLibrary::DllUnregisterServer() const { return m_unregisterServer(); }

IClassFactory* PluginLibrary::factory() const {
    void* factory = nullptr;
    if (FAILED(DllGetClassObject(LanterraClassId, IID_IClassFactory, &factory))) {
        return nullptr;
    }
    // The reference that the export handed out passes to the caller, who releases it.
    return static_cast<IClassFactory*>(factory);
}

void* PluginLibrary::symbol(const char* name) const {
    return m_handle != nullptr ? dlsym(m_handle, name) : nullptr;
}

}  // namespace host::sim
