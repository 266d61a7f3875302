#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "pluginresources/sim.h"

namespace pluginresources {

// The icons the modules hold, by module, resource id and size. The lock guards it.
class IconTable {
public:
    static IconTable& instance();

    HICON add(HINSTANCE module, UINT resourceId, IconsUtils::IconSize size);
    HICON find(HINSTANCE module, UINT resourceId, IconsUtils::IconSize size) const;
    std::optional<sim::IconInfo> describe(HICON icon) const;
    void reset();

private:
    using Key = std::tuple<HINSTANCE, UINT, IconsUtils::IconSize>;

    IconTable() = default;

    mutable std::mutex m_lock;
    std::map<Key, HICON> m_icons;
    std::map<HICON, sim::IconInfo> m_infos;
    // Icon handles lie in a range of their own, apart from the window stand-in's.
    std::uintptr_t m_nextHandle = 0x7100000;
};

}  // namespace pluginresources
