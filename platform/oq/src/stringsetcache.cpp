#include "stringsetcache.h"

#include <functional>
#include <string_view>

#include "plekcoreutils/stringutils.h"
#include "win32/resource.h"
#include "win32/resourceregistration.h"

namespace OQ {

namespace {

constexpr const wchar_t* kStringSetType = L"XML";

// Reads and parses the module's string set of the language; null when it has none.
std::shared_ptr<const StringSet> ReadStringSet(HINSTANCE module, const std::string& language) {
    const std::wstring name = L"STRINGS_" + PlekCoreUtils::toWideString(language) + L".XML";
    const HRSRC resource = FindResourceW(module, name.c_str(), kStringSetType);
    if (resource == nullptr) {
        return nullptr;
    }
    const void* data = LockResource(LoadResource(module, resource));
    if (data == nullptr) {
        return nullptr;
    }
    return std::make_shared<const StringSet>(
        std::string_view(static_cast<const char*>(data), SizeofResource(module, resource)));
}

}  // namespace

// Never destroyed: any thread may read texts until the process ends.
StringSetCache& StringSetCache::instance() {
    static auto* const cache = new StringSetCache();
    return *cache;
}

std::size_t StringSetCache::KeyHash::operator()(const Key& key) const {
    return std::hash<HINSTANCE>()(key.first) ^ (std::hash<std::string>()(key.second) << 1);
}

std::shared_ptr<const StringSet> StringSetCache::find(HINSTANCE module, const std::string& language) {
    // The generation is taken before the resource is read, so a set read while a module
    // goes is kept under the older number and dropped by the next reader.
    const std::uint64_t generation = win32::ResourceRegistrationGeneration();
    Key key(module, language);
    if (auto set = kept(key, generation)) {
        return std::move(*set);
    }
    return keep(std::move(key), generation, ReadStringSet(module, language));
}

std::optional<std::shared_ptr<const StringSet>> StringSetCache::kept(const Key& key,
                                                                     std::uint64_t generation) const {
    const std::lock_guard guard(m_lock);
    if (m_generation != generation) {
        return std::nullopt;
    }
    const auto set = m_sets.find(key);
    return set == m_sets.end() ? std::nullopt : std::optional(set->second);
}

std::shared_ptr<const StringSet> StringSetCache::keep(Key key, std::uint64_t generation,
                                                      std::shared_ptr<const StringSet> set) {
    const std::lock_guard guard(m_lock);
    if (generation > m_generation) {
        m_sets.clear();
        m_generation = generation;
    }
    if (generation < m_generation) {
        return set;  // read before a newer registration: good for this call only
    }
    return m_sets.try_emplace(std::move(key), std::move(set)).first->second;
}

}  // namespace OQ
