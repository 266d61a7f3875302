/*
 * Keeps the registered resource tables in one list behind a mutex and answers lookups by walking
 * it in registration order. Both lookups, by name and by address, go through the same locked walk
 * and differ only in the test they pass to it. Results point into the registered tables
 * themselves, so they are usable only as long as the module's memory is.
 */
#include "resourceregistry.h"

#include <algorithm>

namespace win32 {

namespace {

wchar_t FoldAscii(wchar_t character) {
    return character >= L'a' && character <= L'z' ? static_cast<wchar_t>(character - L'a' + L'A') : character;
}

// Folds only a to z, so other letters must match exactly. The loop ends with the shorter text, and
// the last comparison then holds only if both ended: "ICON" against "ICONS" compares the
// terminator with S and fails.
bool EqualIgnoringAsciiCase(LPCWSTR left, LPCWSTR right) {
    for (; *left != L'\0' && *right != L'\0'; ++left, ++right) {
        if (FoldAscii(*left) != FoldAscii(*right)) {
            return false;
        }
    }
    return *left == *right;
}

}  // namespace

// Never destroyed: modules unregister from their unload code, which may run after the
// static objects of this library have been destroyed at process exit.
ResourceRegistry& ResourceRegistry::instance() {
    static auto* const registry = new ResourceRegistry();
    return *registry;
}

void ResourceRegistry::add(HMODULE module, std::span<const EmbeddedResource> resources) {
    if (module == nullptr) {
        return;
    }
    const std::lock_guard guard(m_lock);
    // A table is identified by its module and the address of its first entry. Adding it again
    // changes neither the list nor the generation, so one removal is enough to undo repeated
    // additions.
    const bool known = std::any_of(m_tables.begin(), m_tables.end(), [&](const Table& table) {
        return table.module == module && table.resources.data() == resources.data();
    });
    if (!known) {
        m_tables.push_back({module, resources});
        m_generation.fetch_add(1, std::memory_order_release);
    }
}

void ResourceRegistry::remove(HMODULE module, std::span<const EmbeddedResource> resources) {
    const std::lock_guard guard(m_lock);
    const auto removed = std::erase_if(m_tables, [&](const Table& table) {
        return table.module == module && table.resources.data() == resources.data();
    });
    if (removed > 0) {
        // The release order pairs with the acquire load in generation(). A removal that matches
        // nothing leaves the number alone.
        m_generation.fetch_add(1, std::memory_order_release);
    }
}

template <class Predicate>
const EmbeddedResource* ResourceRegistry::firstOf(HMODULE module, Predicate matches) const {
    const std::lock_guard guard(m_lock);
    for (const Table& table : m_tables) {
        if (table.module != module) {
            continue;
        }
        for (const EmbeddedResource& resource : table.resources) {
            if (matches(resource)) {
                return &resource;
            }
        }
    }
    return nullptr;
}

const EmbeddedResource* ResourceRegistry::find(HMODULE module, LPCWSTR name, LPCWSTR type) const {
    if (module == nullptr || name == nullptr || type == nullptr) {
        return nullptr;
    }
    return firstOf(module, [&](const EmbeddedResource& resource) {
        return EqualIgnoringAsciiCase(resource.name, name) && EqualIgnoringAsciiCase(resource.type, type);
    });
}

bool ResourceRegistry::holds(HMODULE module, const EmbeddedResource* resource) const {
    if (module == nullptr || resource == nullptr) {
        return false;
    }
    // Compares addresses only and does not read through the handle, so a stale or invented one is
    // simply not found.
    return firstOf(module, [resource](const EmbeddedResource& entry) { return &entry == resource; }) !=
           nullptr;
}

}  // namespace win32
