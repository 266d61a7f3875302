/*
 * Keeps the parsed layouts of each module for the whole process and answers lookups by element
 * number. A load finds the resource in the module, parses it and files it under its upper-case
 * name; lookups walk the stored resources and hand out copies. Reading and parsing come before the
 * lock is taken, so other threads wait only for the change to the table.
 */
#include "layoutstore.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

#include "layoutparser.h"
#include "win32/resource.h"

namespace OQ {

namespace {

constexpr const wchar_t* kResourceType = L"XML";

// Gives names one spelling to compare by: "Main" and "MAIN" share the key "MAIN", so loading both
// keeps one entry.
std::wstring Upper(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c))); });
    return text;
}

std::optional<Layout> ReadLayout(HINSTANCE module, const std::wstring& name) {
    const HRSRC resource = FindResourceW(module, name.c_str(), kResourceType);
    if (resource == nullptr) {
        return std::nullopt;
    }
    const void* data = LockResource(LoadResource(module, resource));
    if (data == nullptr) {
        return std::nullopt;
    }
    // Resource data has no guaranteed terminating zero, so the length has to come from
    // SizeofResource.
    return ParseLayout(std::string_view(static_cast<const char*>(data), SizeofResource(module, resource)));
}

}  // namespace

LayoutStore& LayoutStore::instance() {
    static LayoutStore store;
    return store;
}

bool LayoutStore::load(HINSTANCE module, const std::wstring& name, LONG_PTR option) {
    std::optional<Layout> layout = ReadLayout(module, name);
    if (!layout) {
        return false;
    }
    const std::wstring key = Upper(name);
    const std::lock_guard lock(m_lock);
    // The index operator creates the module's list when there is none. It runs only after a
    // successful parse, so a failed load leaves no empty list behind that unload would report as
    // loaded.
    std::vector<Loaded>& loaded = m_modules[module];
    const auto same =
        std::find_if(loaded.begin(), loaded.end(), [&](const Loaded& entry) { return entry.name == key; });
    if (same != loaded.end()) {
        // Replacing in place keeps the entry's position, so a reload does not change which
        // resource wins when two of them hold the same number.
        same->layout = std::move(*layout);
        same->option = option;
    } else {
        loaded.push_back(Loaded{key, std::move(*layout), option});
    }
    return true;
}

bool LayoutStore::unload(HINSTANCE module) {
    const std::lock_guard lock(m_lock);
    return m_modules.erase(module) != 0;
}

std::optional<LayoutElement> LayoutStore::find(HINSTANCE module, UINT number) const {
    const std::lock_guard lock(m_lock);
    const auto it = m_modules.find(module);
    if (it == m_modules.end()) {
        return std::nullopt;
    }
    for (const Loaded& resource : it->second) {
        if (const LayoutElement* element = FindLayoutElement(resource.layout, number)) {
            // The copy is made while the lock is still held; a pointer into the table could dangle
            // after the next load or unload.
            return *element;
        }
    }
    return std::nullopt;
}

std::optional<std::pair<HINSTANCE, LayoutElement>> LayoutStore::findInAnyModule(UINT number) const {
    const std::lock_guard lock(m_lock);
    // The map is sorted by handle, so the lowest handle that holds the number wins, whichever
    // module was loaded first.
    for (const auto& [module, entries] : m_modules) {
        for (const Loaded& resource : entries) {
            if (const LayoutElement* element = FindLayoutElement(resource.layout, number)) {
                return std::make_pair(module, *element);
            }
        }
    }
    return std::nullopt;
}

std::vector<sim::LoadedResource> LayoutStore::loaded() const {
    const std::lock_guard lock(m_lock);
    std::vector<sim::LoadedResource> resources;
    for (const auto& [module, entries] : m_modules) {
        for (const Loaded& entry : entries) {
            resources.push_back(sim::LoadedResource{module, entry.name, entry.option});
        }
    }
    return resources;
}

void LayoutStore::clear() {
    const std::lock_guard lock(m_lock);
    m_modules.clear();
}

}  // namespace OQ
