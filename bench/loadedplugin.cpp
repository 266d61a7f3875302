/*
 * Pairs the opened library with a module handle derived from the address of its exported
 * DllGetClassObject, and keeps both in one function-local static that callers share.
 */
#include "loadedplugin.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "win32/module.h"

namespace {

// The module handle (load address) of the library at `path`, which is loaded already.
HINSTANCE ModuleOf(const char* path) {
    // RTLD_NOLOAD finds only a library already in the process, so m_library must be initialised
    // before m_module, as their declaration order ensures.
    void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        return nullptr;
    }
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(dlsym(handle, "DllGetClassObject")), &module);
    // Drops only the reference taken by the dlopen above.
    dlclose(handle);
    return module;
}

}  // namespace

const LoadedPlugin& LoadedPlugin::instance() {
    static const LoadedPlugin plugin;
    return plugin;
}

LoadedPlugin::LoadedPlugin() : m_library(LANTERRA_PLUGIN_PATH), m_module(ModuleOf(LANTERRA_PLUGIN_PATH)) {
    if (!m_library.loaded() || m_module == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", LANTERRA_PLUGIN_PATH, m_library.error().c_str());
        std::exit(EXIT_FAILURE);
    }
}
