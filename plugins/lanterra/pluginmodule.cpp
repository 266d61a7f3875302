/*
 * Holds the library's process-wide state: a lock count changed by interlocked operations and the
 * instance handle. SetInstance has to run before the first FileName call, which keeps its result
 * for good.
 */
#include "lanterra/pluginmodule.h"

#include "com/interlocked.h"
#include "win32/module.h"

namespace {

volatile LONG g_lockCount = 0;
HINSTANCE g_instance = nullptr;

}  // namespace

void PluginModule::Lock() { InterlockedIncrement(&g_lockCount); }

void PluginModule::Unlock() { InterlockedDecrement(&g_lockCount); }

LONG PluginModule::LockCount() { return InterlockedRead(&g_lockCount); }

HINSTANCE PluginModule::Instance() { return g_instance; }

void PluginModule::SetInstance(HINSTANCE instance) { g_instance = instance; }

const std::wstring& PluginModule::FileName() {
    static const std::wstring name = [] {
        wchar_t buffer[4096];
        const DWORD length = GetModuleFileNameW(g_instance, buffer, sizeof buffer / sizeof buffer[0]);
        // A length of 0 gives an empty name, and that is kept too.
        return std::wstring(buffer, length);
    }();
    return name;
}
