// Modules by name and their exports.

#include <string>

#include "format.h"
#include "journal.h"
#include "loadedlibraries.h"
#include "moduletable.h"
#include "win32/error.h"
#include "win32/module.h"
#include "win32/registry.h"

using win32::ModuleTable;

extern "C" {

HMODULE GetModuleHandleW(LPCWSTR name) {
    const HMODULE module = name == nullptr ? nullptr : ModuleTable::instance().find(name);
    // The call is journaled before the last error is set, so nothing done while recording can
    // replace the error the caller reads. The other functions here keep the same order.
    win32::Journal::instance().record("GetModuleHandleW", win32::QuotedText(name), win32::HandleText(module));
    if (module == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
    }
    return module;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    // An empty optional means the table does not know the module, while a null pointer inside it
    // means the module is known but lacks the export.
    auto exported =
        name == nullptr ? std::nullopt : ModuleTable::instance().exported(module, std::string(name));
    // Only a module unknown to the table is passed on to LoadedLibraries. A simulated module
    // without the export therefore ends as null here.
    if (!exported && name != nullptr) {
        exported = win32::LoadedLibraries::instance().exported(module, name);
    }
    // Both kinds of failure become a null pointer, which sets ERROR_PROC_NOT_FOUND below.
    const FARPROC function = exported.value_or(nullptr);
    win32::Journal::instance().record(
        "GetProcAddress",
        win32::Arguments(win32::HandleText(module), name == nullptr ? "null" : std::string(name)),
        function != nullptr ? "found" : "null");
    if (function == nullptr) {
        SetLastError(ERROR_PROC_NOT_FOUND);
    }
    return function;
}

HMODULE LoadLibraryW(LPCWSTR path) {
    const HMODULE module = path == nullptr ? nullptr : win32::LoadedLibraries::instance().load(path);
    win32::Journal::instance().record("LoadLibraryW", win32::QuotedText(path), win32::HandleText(module));
    if (module == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
    }
    return module;
}

BOOL FreeLibrary(HMODULE module) {
    // Only LoadedLibraries is asked to free the module; when it refuses, the caller gets FALSE and
    // ERROR_INVALID_HANDLE.
    const bool freed = win32::LoadedLibraries::instance().free(module);
    win32::Journal::instance().record("FreeLibrary", win32::HandleText(module), win32::BoolText(freed));
    if (!freed) {
        SetLastError(static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
    return freed ? TRUE : FALSE;
}

}  // extern "C"
