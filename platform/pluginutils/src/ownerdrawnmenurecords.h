#pragma once

#include <mutex>
#include <vector>

#include "pluginutils/menusim.h"

namespace pluginutils {

// The owner-drawn menus that menu_v2 hosts showed, for the simulation controls.
class OwnerDrawnMenuRecords {
public:
    static OwnerDrawnMenuRecords& instance();

    void add(sim::OwnerDrawnMenu menu);
    std::vector<sim::OwnerDrawnMenu> shown() const;
    void reset();

private:
    OwnerDrawnMenuRecords() = default;

    mutable std::mutex m_mutex;
    std::vector<sim::OwnerDrawnMenu> m_shown;
};

}  // namespace pluginutils
