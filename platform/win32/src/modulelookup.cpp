// Modules by name and their exports.

#include <string>

#include "format.h"
#include "journal.h"
#include "moduletable.h"
#include "win32/error.h"
#include "win32/module.h"

using win32::ModuleTable;

extern "C" {

HMODULE GetModuleHandleW(LPCWSTR name) {
    const HMODULE module = name == nullptr ? nullptr : ModuleTable::instance().find(name);
    win32::Journal::instance().record("GetModuleHandleW", win32::QuotedText(name), win32::HandleText(module));
    if (module == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
    }
    return module;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    const auto exported =
        name == nullptr ? std::nullopt : ModuleTable::instance().exported(module, std::string(name));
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

}  // extern "C"
