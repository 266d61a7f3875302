#pragma once
// A plug-in library as the host loads it: opened with dlopen, with its four COM
// server exports. The library stays loaded as long as the object lives.

#include <string>

#include "com/unknown.h"

namespace host::sim {

class PluginLibrary {
public:
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    bool loaded() const { return m_handle != nullptr; }
    const std::string& error() const { return m_error; }

    HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** object) const;
    HRESULT DllCanUnloadNow() const;
    HRESULT DllRegisterServer() const;
    HRESULT DllUnregisterServer() const;

    // A new class factory of the main-window plug-in's class, or null.
    IClassFactory* factory() const;

    // Another function the library exports under that name, or null (for the exports
    // that a build of the plug-in for simulation adds).
    void* symbol(const char* name) const;

private:
    using GetClassObject = HRESULT (*)(REFCLSID, REFIID, void**);
    using NoArguments = HRESULT (*)();

    void* m_handle = nullptr;
    std::string m_error;
    GetClassObject m_getClassObject = nullptr;
    NoArguments m_canUnloadNow = nullptr;
    NoArguments m_registerServer = nullptr;
    NoArguments m_unregisterServer = nullptr;
};

// The class id under which the client knows the main-window plug-in.
inline constexpr CLSID LanterraClassId = MakeGuid("A73DAFCF-0BB9-4DDB-8791-F43AA7498E40");

}  // namespace host::sim
