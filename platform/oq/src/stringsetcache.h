#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "stringset.h"
#include "win32/types.h"

namespace OQ {

// The string sets of the modules, each read from its resource and parsed on its first
// use, by module and language; any thread may ask. What was read is kept only while
// the Windows stand-in's resource registration stays as it was: once a module's
// resources are registered or unregistered (a library loaded or unloaded), every set
// is read again on its next use, so that a module loaded at the address of an unloaded
// one never sees the other's texts.
class StringSetCache {
public:
    static StringSetCache& instance();

    // The module's string set of `language` (the resource "STRINGS_<LANGUAGE>.XML"),
    // or null when the module holds none.
    std::shared_ptr<const StringSet> find(HINSTANCE module, const std::string& language);

private:
    using Key = std::pair<HINSTANCE, std::string>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    StringSetCache() = default;
    // The set kept for the key (null: the module has none), when it was read under
    // `generation`; nothing when none is kept.
    std::optional<std::shared_ptr<const StringSet>> kept(const Key& key, std::uint64_t generation) const;
    // Keeps the set read under `generation` unless another thread kept one first, and
    // gives the one kept; forgets every set read under an older generation.
    std::shared_ptr<const StringSet> keep(Key key, std::uint64_t generation,
                                          std::shared_ptr<const StringSet> set);

    mutable std::mutex m_lock;
    std::uint64_t m_generation = 0;
    std::unordered_map<Key, std::shared_ptr<const StringSet>, KeyHash> m_sets;
};

}  // namespace OQ
