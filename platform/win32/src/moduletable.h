#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "win32/kernelsim.h"

namespace win32 {

// The modules that simulation controls loaded, with their paths and exports. The lock
// guards the table.
class ModuleTable {
public:
    static ModuleTable& instance();

    HMODULE load(const std::wstring& path, std::map<std::string, FARPROC> exports);
    bool unload(HMODULE module);
    // The module whose file name or path (when `name` holds a folder) matches.
    HMODULE find(const std::wstring& name) const;
    std::optional<std::wstring> path(HMODULE module) const;
    // Whether the module is one of the table's, and its export of that name.
    std::optional<FARPROC> exported(HMODULE module, const std::string& name) const;
    bool holds(HMODULE module) const;
    void reset();

private:
    struct Module {
        HMODULE handle = nullptr;
        std::wstring path;
        std::map<std::string, FARPROC> exports;
    };

    ModuleTable() = default;

    mutable std::mutex m_mutex;
    std::vector<Module> m_modules;
    std::uintptr_t m_nextBase = 0x6E000000;
};

// Whether a module of `path` answers to `name` as GetModuleHandleW matches names: by
// file name, or by whole path when `name` holds a folder; the ASCII letters compared
// without regard to case, ".dll" added to a name without an extension.
bool ModuleNameMatches(const std::wstring& path, const std::wstring& name);

}  // namespace win32
