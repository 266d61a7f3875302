#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "oq/sim.h"
#include "simjournal/boundedjournal.h"

namespace OQ {

// The skin each module loaded last, and every skin load in order. The lock guards the
// table only.
class SkinStore {
public:
    static SkinStore& instance();

    // Reads the module's skin resource `name` of type "XML" and makes it the module's
    // skin; false, with nothing changed, when the module holds no such resource or it is
    // no valid skin.
    bool load(HINSTANCE module, const std::wstring& name);
    // Forgets the module's skin; false when it had none.
    bool unload(HINSTANCE module);
    std::optional<sim::LoadedSkin> current(HINSTANCE module) const;
    std::vector<sim::LoadedSkin> loads() const;
    std::size_t droppedLoads() const;
    void clear();

private:
    mutable std::mutex m_lock;
    std::map<HINSTANCE, sim::LoadedSkin> m_current;
    simjournal::BoundedJournal<sim::LoadedSkin> m_loads;
};

}  // namespace OQ
