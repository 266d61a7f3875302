#pragma once
// The library's entry point and the four exports of the COM server, with C linkage,
// and the factory of the other subsystems' objects that the library's class factories
// hand to the plug-in objects (defined beside the entry point: the library's own, or a
// simulation build's).

#include <memory>

#include "com/guid.h"
#include "com/hresult.h"
#include "module/ipluginobjectfactory.h"
#include "win32/types.h"

std::shared_ptr<IPluginObjectFactory> MakePluginObjectFactory();

extern "C" {
BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** object);
HRESULT DllCanUnloadNow();
HRESULT DllRegisterServer();
HRESULT DllUnregisterServer();
}
