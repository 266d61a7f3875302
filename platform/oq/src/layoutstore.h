#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "layoutelement.h"
#include "oq/sim.h"

namespace OQ {

// The layout resources loaded for each module, by resource name. The lock guards the
// table only.
class LayoutStore {
public:
    static LayoutStore& instance();

    // Reads the module's resource `name` of type "XML" and keeps it with the caller's
    // option; false, with nothing changed, when the module holds no such resource or it
    // is no valid layout.
    bool load(HINSTANCE module, const std::wstring& name, LONG_PTR option);
    // Forgets the module's resources; false when none was loaded.
    bool unload(HINSTANCE module);
    // A copy of the template or element of that number in the module's resources, the
    // first loaded first (a resource loaded again keeps its place).
    std::optional<LayoutElement> find(HINSTANCE module, UINT number) const;
    // The first module, in handle order, whose resources hold the object, with a copy of
    // it.
    std::optional<std::pair<HINSTANCE, LayoutElement>> findInAnyModule(UINT number) const;
    // What is loaded, module by module in handle order, each module's in load order.
    std::vector<sim::LoadedResource> loaded() const;
    void clear();

private:
    struct Loaded {
        std::wstring name;  // in upper case: resource names compare without regard to case
        Layout layout;
        LONG_PTR option = 0;
    };

    mutable std::mutex m_lock;
    std::map<HINSTANCE, std::vector<Loaded>> m_modules;  // in load order
};

}  // namespace OQ
