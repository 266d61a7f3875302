/*
 * Pairs each construction, copies included, with one unlock at destruction.
 */
#include "common/modulelock.h"

#include "common/pluginmodule.h"

ModuleLock::ModuleLock() { PluginModule::Lock(); }

ModuleLock::ModuleLock(const ModuleLock&) { PluginModule::Lock(); }

ModuleLock::~ModuleLock() { PluginModule::Unlock(); }
