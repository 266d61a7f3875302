#pragma once
// The library as a COM server: the module lock count that decides when the library may
// be unloaded, and the module handle kept from the library's load.
//
// The lock count is atomic. Each class factory and each plug-in object holds one unit: +1
// when DllGetClassObject makes a class factory, -1 when a factory is destroyed, +1 at the
// end of the plug-in object's constructor and -1 at the start of its destructor. Each
// step that the plug-in has posted to the UI queue holds one too (common/modulelock),
// from its posting until it has run or been dropped.

#include "win32/types.h"

class PluginModule {
public:
    PluginModule() = delete;

    static void Lock();
    static void Unlock();
    static LONG LockCount();

    // The module handle (the library's load address), set once when the library is
    // attached to the process.
    static HINSTANCE Instance();
    static void SetInstance(HINSTANCE instance);
};
