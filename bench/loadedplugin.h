#pragma once
// The plug-in library as the benchmarks use it: liblanterra.so opened once for the
// whole run with the host's loader, and the module handle under which its resources
// are found.

#include "host/pluginlibrary.h"
#include "win32/types.h"

class LoadedPlugin {
public:
    // The library of the run, opened on first use; the run ends when it cannot be.
    static const LoadedPlugin& instance();

    const host::sim::PluginLibrary& library() const { return m_library; }
    HINSTANCE module() const { return m_module; }

private:
    LoadedPlugin();

    host::sim::PluginLibrary m_library;
    HINSTANCE m_module = nullptr;
};
