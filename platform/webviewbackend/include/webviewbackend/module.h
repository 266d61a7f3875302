#pragma once
// What a back-end module's three exports call: the back end itself lives in this
// library, which stays loaded, so that a module can be loaded and unloaded as the
// web-view client library does without taking code that still runs along. Used by the
// modules only.

#include "com/guid.h"

namespace webviewbackend {

// The module of that label was loaded, or unloaded.
void ModuleAttached(const char* module);
void ModuleDetached(const char* module);
// "DllEBGetClassObject": the class object for the browser class and interface, when the
// module serves it (`serves`); 1 when it was written to `object`.
int ServeClassObject(const char* module, GUID classId, GUID interfaceId, void** object, bool serves);
// "DllEBCanUnloadNow": recorded; answers 1.
int CanUnloadNow(const char* module);

}  // namespace webviewbackend
