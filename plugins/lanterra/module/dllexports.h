#pragma once
// The library's entry point and the four exports of the COM server, with C linkage.

#include "com/guid.h"
#include "com/hresult.h"
#include "win32/types.h"

extern "C" {
BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** object);
HRESULT DllCanUnloadNow();
HRESULT DllRegisterServer();
HRESULT DllUnregisterServer();
}
