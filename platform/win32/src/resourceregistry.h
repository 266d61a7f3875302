#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "win32/resourceregistration.h"

namespace win32 {

// The resource tables of the loaded modules, in registration order. Modules register
// and unregister from their load and unload code, on whatever thread loads them; the
// lock guards the list.
class ResourceRegistry {
public:
    static ResourceRegistry& instance();

    void add(HMODULE module, std::span<const EmbeddedResource> resources);
    void remove(HMODULE module, std::span<const EmbeddedResource> resources);

    // The first resource of the module with that name and type, or null.
    const EmbeddedResource* find(HMODULE module, LPCWSTR name, LPCWSTR type) const;
    // Whether the resource belongs to one of the module's tables still registered.
    bool holds(HMODULE module, const EmbeddedResource* resource) const;
    // Grows with every table added or removed; read without the lock.
    std::uint64_t generation() const { return m_generation.load(std::memory_order_acquire); }

private:
    struct Table {
        HMODULE module;
        std::span<const EmbeddedResource> resources;
    };

    ResourceRegistry() = default;
    // The first resource of the module's tables that matches, under the lock; or null.
    template <class Predicate>
    const EmbeddedResource* firstOf(HMODULE module, Predicate matches) const;

    mutable std::mutex m_lock;
    std::vector<Table> m_tables;
    std::atomic<std::uint64_t> m_generation{0};
};

}  // namespace win32
