#pragma once
// What a back-end module exports, by name, and the identifiers the library asks for.

#include "com/guid.h"

namespace wv2 {

// The class and the interface of the back end's class object (classobject.h).
inline constexpr CLSID kBrowserClassId = MakeGuid("54C330F5-3F9E-4086-9CE9-86E56FC50C26");
inline constexpr IID kBrowserInterfaceId = MakeGuid("AFDAB74C-6D25-45CE-9082-EECC7F8AC121");

// "DllEBGetId": the module's identifier; a module without it is not used.
using GetIdFunction = GUID (*)();
// "DllEBGetClassObject": 1 when the module serves the class and interface and wrote its
// object to `object`.
using GetClassObjectFunction = int (*)(GUID classId, GUID interfaceId, void** object);
// "DllEBCanUnloadNow": asked before the module is unloaded; its answer is not used.
using CanUnloadNowFunction = int (*)();

inline constexpr char kGetIdExport[] = "DllEBGetId";
inline constexpr char kGetClassObjectExport[] = "DllEBGetClassObject";
inline constexpr char kCanUnloadNowExport[] = "DllEBCanUnloadNow";

}  // namespace wv2
