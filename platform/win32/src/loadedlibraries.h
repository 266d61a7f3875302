#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "win32/module.h"

namespace win32 {

// The shared objects that LoadLibraryW loaded, by handle (their base address), with the
// dynamic loader's handle and the number of loads not yet given back. The lock guards the
// table; the dynamic loader is called outside it.
class LoadedLibraries {
public:
    static LoadedLibraries& instance();

    // Null when the path does not load.
    HMODULE load(const std::wstring& path);
    // False when the handle is no module of the table.
    bool free(HMODULE module);
    // The module's export; nothing when the module is none of the table's.
    std::optional<FARPROC> exported(HMODULE module, const char* name) const;

private:
    struct Library {
        HMODULE handle = nullptr;
        void* loader = nullptr;
        int loads = 0;
    };

    LoadedLibraries() = default;
    // The module's entry, or the end; with the lock held.
    std::vector<Library>::iterator findLocked(HMODULE module);
    std::vector<Library>::const_iterator findLocked(HMODULE module) const;

    mutable std::mutex m_mutex;
    std::vector<Library> m_libraries;
};

}  // namespace win32
