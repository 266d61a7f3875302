/*
 * Holds the library-wide lock count and module handle. The handle is null until SetInstance and
 * not atomic, so it must be set before other threads read it.
 */
#include "common/pluginmodule.h"

#include <atomic>

namespace {

std::atomic<LONG> g_lockCount{0};
HINSTANCE g_instance = nullptr;

}  // namespace

void PluginModule::Lock() { ++g_lockCount; }

void PluginModule::Unlock() { --g_lockCount; }

LONG PluginModule::LockCount() { return g_lockCount.load(); }

HINSTANCE PluginModule::Instance() { return g_instance; }

void PluginModule::SetInstance(HINSTANCE instance) { g_instance = instance; }
