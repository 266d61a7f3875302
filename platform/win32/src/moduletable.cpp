/*
 * Keeps the simulated modules in load order and answers lookups by name or handle. load gives each
 * module a made-up base address as its handle, which the other lookups compare but never read
 * through. Every access takes the mutex, and results are copied out.
 */
#include "moduletable.h"

#include <algorithm>

namespace win32 {
namespace {

// The first handles are 0x6E000000 and 0x6E100000. The counter only grows, even across unload and
// reset, so old handles are not reused.
constexpr std::uintptr_t kModuleSpacing = 0x100000;

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

wchar_t Lower(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool SameText(const std::wstring& left, const std::wstring& right) {
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [](wchar_t a, wchar_t b) {
               // Either slash matches the other, so "C:/App/Core.dll" equals "c:\app\core.DLL".
               return Lower(a) == Lower(b) || (IsSeparator(a) && IsSeparator(b));
           });
}

std::wstring FileName(const std::wstring& path) {
    const auto separator = std::find_if(path.rbegin(), path.rend(), IsSeparator);
    // base() of the reverse iterator points just past the last separator. Without a separator it
    // is the beginning, so the whole path is returned.
    return std::wstring(separator.base(), path.end());
}

}  // namespace

bool ModuleNameMatches(const std::wstring& path, const std::wstring& name) {
    const bool hasFolder = std::any_of(name.begin(), name.end(), IsSeparator);
    const std::wstring fileName = FileName(name);
    // The dot is sought in the file name only: "C:\app.1\core" still gets ".dll", although its
    // folder has a dot. "core" becomes "core.dll" and is compared with the file name of `path`
    // alone.
    const std::wstring wanted = fileName.find(L'.') == std::wstring::npos ? name + L".dll" : name;
    return SameText(hasFolder ? path : FileName(path), wanted);
}

ModuleTable& ModuleTable::instance() {
    static ModuleTable table;
    return table;
}

HMODULE ModuleTable::load(const std::wstring& path, std::map<std::string, FARPROC> exports) {
    std::lock_guard lock(m_mutex);
    const auto handle = reinterpret_cast<HMODULE>(m_nextBase);
    m_nextBase += kModuleSpacing;
    m_modules.push_back(Module{handle, path, std::move(exports)});
    return handle;
}

bool ModuleTable::unload(HMODULE module) {
    std::lock_guard lock(m_mutex);
    return std::erase_if(m_modules, [module](const Module& loaded) { return loaded.handle == module; }) != 0;
}

HMODULE ModuleTable::find(const std::wstring& name) const {
    std::lock_guard lock(m_mutex);
    // With several modules of the same name, the one loaded first wins.
    const auto found = std::find_if(m_modules.begin(), m_modules.end(), [&name](const Module& loaded) {
        return ModuleNameMatches(loaded.path, name);
    });
    return found == m_modules.end() ? nullptr : found->handle;
}

std::optional<std::wstring> ModuleTable::path(HMODULE module) const {
    std::lock_guard lock(m_mutex);
    for (const Module& loaded : m_modules) {
        if (loaded.handle == module) {
            return loaded.path;
        }
    }
    return std::nullopt;
}

std::optional<FARPROC> ModuleTable::exported(HMODULE module, const std::string& name) const {
    std::lock_guard lock(m_mutex);
    for (const Module& loaded : m_modules) {
        if (loaded.handle != module) {
            continue;
        }
        const auto found = loaded.exports.find(name);
        // A known module without the export gives an optional holding null, unlike the empty one
        // for an unknown module. Callers use the difference to decide whether to look elsewhere.
        return found == loaded.exports.end() ? nullptr : found->second;
    }
    return std::nullopt;
}

// path takes the mutex itself, so this must not be called with the mutex held.
bool ModuleTable::holds(HMODULE module) const { return path(module).has_value(); }

void ModuleTable::reset() {
    std::lock_guard lock(m_mutex);
    m_modules.clear();
}

}  // namespace win32
