#pragma once
// Creating an object of a class that the system provides, by class id. The only class
// here is the shell's task-bar list (com/taskbarlist.h); the plug-in's own class is
// created through its class factory, never through CoCreateInstance.

#include "com/guid.h"
#include "com/hresult.h"
#include "com/unknown.h"
#include "win32/types.h"

// Where the object may run.
inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
inline constexpr DWORD CLSCTX_ALL = 0x17;

inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHResult(0x80040154u);

extern "C" {
// A new object of the class, asked for the interface: S_OK with the caller owning one
// reference; REGDB_E_CLASSNOTREG for a class the system does not provide (or has
// withdrawn: com/sim.h), CLASS_E_NOAGGREGATION with an outer object, E_NOINTERFACE for
// an interface the object does not have, E_POINTER for a null result pointer. The
// result pointer is null on failure.
HRESULT CoCreateInstance(REFCLSID classId, IUnknown* outer, DWORD context, REFIID interfaceId, void** object);
}
