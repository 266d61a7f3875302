#include "common/modulelock.h"

#include "module/pluginmodule.h"

ModuleLock::ModuleLock() { PluginModule::Lock(); }

ModuleLock::ModuleLock(const ModuleLock&) { PluginModule::Lock(); }

ModuleLock::~ModuleLock() { PluginModule::Unlock(); }
