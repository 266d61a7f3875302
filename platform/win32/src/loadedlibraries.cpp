/*
 * Loads real shared objects through the dynamic loader and identifies each by its base address.
 * Load adds an entry or raises its count, exported looks symbols up through the stored loader
 * handle, and free gives back one load at a time.
 */
#include "loadedlibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>

#include "format.h"

namespace win32 {

namespace {

// The base address of the object that the loader's handle names.
HMODULE BaseOf(void* loader) {
    link_map* map = nullptr;
    if (dlinfo(loader, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) {
        return nullptr;
    }
    Dl_info info{};
    // The link map's l_ld points to the dynamic section, which lies inside the object, so dladdr
    // on it finds the object's base.
    if (dladdr(map->l_ld, &info) == 0) {
        return nullptr;
    }
    return static_cast<HMODULE>(info.dli_fbase);
}

}  // namespace

LoadedLibraries& LoadedLibraries::instance() {
    static LoadedLibraries libraries;
    return libraries;
}

HMODULE LoadedLibraries::load(const std::wstring& path) {
    // RTLD_NOW makes unresolved functions fail here instead of at their first call, and RTLD_LOCAL
    // keeps the symbols from resolving references in libraries loaded later.
    void* const loader = dlopen(Utf8(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (loader == nullptr) {
        return nullptr;
    }
    const HMODULE handle = BaseOf(loader);
    if (handle == nullptr) {
        // Without a base address there is no handle to free it by, so this load is given back at
        // once.
        dlclose(loader);
        return nullptr;
    }
    std::lock_guard lock(m_mutex);
    const auto found = findLocked(handle);
    if (found != m_libraries.end()) {
        // Opening a loaded object again returns the same loader handle and raises the loader's own
        // count, so one stored handle serves all loads.
        ++found->loads;
    } else {
        m_libraries.push_back(Library{handle, loader, 1});
    }
    return handle;
}

bool LoadedLibraries::free(HMODULE module) {
    void* loader = nullptr;
    {
        std::lock_guard lock(m_mutex);
        const auto found = findLocked(module);
        if (found == m_libraries.end()) {
            return false;
        }
        loader = found->loader;
        if (--found->loads == 0) {
            m_libraries.erase(found);
        }
    }
    // Each successful free makes one dlclose, matching one dlopen, even when the entry stays in
    // the table.
    dlclose(loader);
    return true;
}

std::optional<FARPROC> LoadedLibraries::exported(HMODULE module, const char* name) const {
    void* loader = nullptr;
    {
        std::lock_guard lock(m_mutex);
        const auto found = findLocked(module);
        if (found == m_libraries.end()) {
            return std::nullopt;
        }
        loader = found->loader;
    }
    // A known module without the symbol gives an optional holding null, which differs from the
    // empty optional for an unknown module.
    return reinterpret_cast<FARPROC>(dlsym(loader, name));
}

std::vector<LoadedLibraries::Library>::iterator LoadedLibraries::findLocked(HMODULE module) {
    return std::find_if(m_libraries.begin(), m_libraries.end(),
                        [module](const Library& library) { return library.handle == module; });
}

std::vector<LoadedLibraries::Library>::const_iterator LoadedLibraries::findLocked(HMODULE module) const {
    return std::find_if(m_libraries.begin(), m_libraries.end(),
                        [module](const Library& library) { return library.handle == module; });
}

}  // namespace win32
