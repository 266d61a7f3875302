/*
 * Reads skins from module resources and remembers them in two places: a map with the current skin
 * of each module and a journal of the loads. One mutex guards both, and the getters return copies,
 * so callers hold nothing that a later load could change.
 */
#include "skinstore.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

#include "skinparser.h"
#include "win32/resource.h"

namespace OQ {
namespace {

// Windows resource names ignore case, so names are recorded in upper case and two spellings of one
// resource compare equal.
std::wstring Upper(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c))); });
    return text;
}

std::optional<std::wstring> ReadSkin(HINSTANCE module, const std::wstring& name) {
    const HRSRC resource = FindResourceW(module, name.c_str(), L"XML");
    if (resource == nullptr) {
        return std::nullopt;
    }
    const void* data = LockResource(LoadResource(module, resource));
    if (data == nullptr) {
        return std::nullopt;
    }
    // Resource data has no terminating null, so the length must come from SizeofResource.
    return ParseSkin(std::string_view(static_cast<const char*>(data), SizeofResource(module, resource)));
}

}  // namespace

SkinStore& SkinStore::instance() {
    static SkinStore store;
    return store;
}

bool SkinStore::load(HINSTANCE module, const std::wstring& name) {
    // Reading and parsing happen before the lock is taken, so other threads don't wait for them,
    // and a failure leaves map and journal untouched.
    const std::optional<std::wstring> skin = ReadSkin(module, name);
    if (!skin) {
        return false;
    }
    const sim::LoadedSkin loaded{module, Upper(name), *skin};
    const std::lock_guard lock(m_lock);
    m_current.insert_or_assign(module, loaded);
    m_loads.push_back(loaded);
    return true;
}

// Only the current skin goes; the journal keeps the load.
bool SkinStore::unload(HINSTANCE module) {
    const std::lock_guard lock(m_lock);
    return m_current.erase(module) != 0;
}

std::optional<sim::LoadedSkin> SkinStore::current(HINSTANCE module) const {
    const std::lock_guard lock(m_lock);
    const auto found = m_current.find(module);
    if (found == m_current.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<sim::LoadedSkin> SkinStore::loads() const {
    const std::lock_guard lock(m_lock);
    return m_loads.toVector();
}

std::size_t SkinStore::droppedLoads() const {
    const std::lock_guard lock(m_lock);
    return m_loads.dropped();
}

void SkinStore::clear() {
    const std::lock_guard lock(m_lock);
    m_current.clear();
    m_loads.clear();
}

}  // namespace OQ
