#include "win32/resource.h"

#include "resourceregistry.h"
#include "win32/resourceregistration.h"

namespace {

// A resource handle is the address of the resource's entry in its module's table.
HRSRC ToHandle(const win32::EmbeddedResource* resource) {
    return reinterpret_cast<HRSRC>(const_cast<win32::EmbeddedResource*>(resource));
}

const win32::EmbeddedResource* FromHandle(HRSRC resource) {
    return reinterpret_cast<const win32::EmbeddedResource*>(resource);
}

// The entry behind the handle, when it is one of the module's registered resources.
const win32::EmbeddedResource* Resolve(HMODULE module, HRSRC resource) {
    const win32::EmbeddedResource* entry = FromHandle(resource);
    return win32::ResourceRegistry::instance().holds(module, entry) ? entry : nullptr;
}

}  // namespace

namespace win32 {

void RegisterModuleResources(HMODULE module, std::span<const EmbeddedResource> resources) {
    ResourceRegistry::instance().add(module, resources);
}

void UnregisterModuleResources(HMODULE module, std::span<const EmbeddedResource> resources) {
    ResourceRegistry::instance().remove(module, resources);
}

std::uint64_t ResourceRegistrationGeneration() { return ResourceRegistry::instance().generation(); }

}  // namespace win32

extern "C" HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    return ToHandle(win32::ResourceRegistry::instance().find(module, name, type));
}

// The data is read-only in the module's image; the API hands it out as untyped memory,
// as the original does.
extern "C" HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    const win32::EmbeddedResource* entry = Resolve(module, resource);
    return entry == nullptr ? nullptr : const_cast<unsigned char*>(entry->data);
}

extern "C" LPVOID LockResource(HGLOBAL data) { return data; }

extern "C" DWORD SizeofResource(HMODULE module, HRSRC resource) {
    const win32::EmbeddedResource* entry = Resolve(module, resource);
    return entry == nullptr ? 0 : entry->size;
}
