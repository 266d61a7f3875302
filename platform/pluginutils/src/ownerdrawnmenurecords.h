#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

#include "pluginutils/menusim.h"
#include "simjournal/boundedjournal.h"

namespace pluginutils {

// The owner-drawn menus that menu_v2 hosts showed, the last ones kept, for the
// simulation controls.
class OwnerDrawnMenuRecords {
public:
    static OwnerDrawnMenuRecords& instance();

    void add(sim::OwnerDrawnMenu menu);
    std::vector<sim::OwnerDrawnMenu> shown() const;
    std::size_t count() const;
    std::size_t dropped() const;
    std::optional<sim::OwnerDrawnMenu> last() const;
    void reset();

private:
    OwnerDrawnMenuRecords() = default;

    mutable std::mutex m_mutex;
    simjournal::BoundedJournal<sim::OwnerDrawnMenu> m_shown;
};

}  // namespace pluginutils
