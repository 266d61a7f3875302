#pragma once
// Resources of a module: data built into a module under a type and a name, found by
// the module's handle. The data stays in the module's image and is read-only; it lives
// as long as the module is loaded.
//
// Names and types are texts compared without regard to the case of the ASCII letters,
// as the original platform does. A resource is found only under the handle of the
// module that holds it: a null module finds nothing.

#include "win32/types.h"

struct HRSRC__;
using HRSRC = HRSRC__*;
using HGLOBAL = HANDLE;

extern "C" {
// The resource of that name and type in the module, or null when the module holds none.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
// The resource's data, or null when the resource is no resource of the module.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The address of the first byte of the loaded data (null for null).
LPVOID LockResource(HGLOBAL data);
// The resource's size in bytes, or 0 when the resource is no resource of the module.
DWORD SizeofResource(HMODULE module, HRSRC resource);
}
