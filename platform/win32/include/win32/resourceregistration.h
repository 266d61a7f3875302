#pragma once
// How resources come to a module. On the original platform the resource compiler
// writes them into the module's file and the loader maps them with it. Here the build
// generates a source for each module that holds the bytes in a table and registers the
// table under the module's handle (its load address) when the module is loaded, and
// unregisters it when the module is unloaded (cmake/LanterraResources.cmake). This is
// not part of the Windows API: only that generated code registers, and libraries that
// keep what they read from resources ask the generation below.

#include <cstdint>
#include <span>

#include "win32/types.h"

namespace win32 {

// One resource of a generated table. The texts and the bytes are in the module's
// image and stay valid while the module is loaded.
struct EmbeddedResource {
    const wchar_t* type;
    const wchar_t* name;
    const unsigned char* data;
    DWORD size;
};

// Adds the table's resources to the module. A module may hold several tables; where
// two hold the same type and name, the earlier registration is found. A null module
// or a table registered already is ignored.
void RegisterModuleResources(HMODULE module, std::span<const EmbeddedResource> resources);

// Removes that table from the module; its resources are found no more.
void UnregisterModuleResources(HMODULE module, std::span<const EmbeddedResource> resources);

// A number that grows each time a table is added or removed. What was read from a
// module's resources under one number may be kept while the number stays; once it has
// changed, a module may have been unloaded and another loaded at its address. Any
// thread may ask.
std::uint64_t ResourceRegistrationGeneration();

}  // namespace win32
