#pragma once
// The built plug-in library, loaded with dlopen, with its four exports.

#include <string>

#include "com/unknown.h"

class LoadedPlugin {
public:
    explicit LoadedPlugin(const std::string& path);
    ~LoadedPlugin();
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;

    bool loaded() const { return m_handle != nullptr; }
    const std::string& error() const { return m_error; }

    HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** object) const;
    HRESULT DllCanUnloadNow() const;
    HRESULT DllRegisterServer() const;
    HRESULT DllUnregisterServer() const;

    // A new class factory of the plug-in's class, or null.
    IClassFactory* factory() const;

    static constexpr CLSID ClassId = MakeGuid("A73DAFCF-0BB9-4DDB-8791-F43AA7498E40");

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
