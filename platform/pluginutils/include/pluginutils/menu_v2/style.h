#pragma once
// The look of an owner-drawn menu: the colours its host draws with (0x00BBGGRR).

#include <cstdint>

namespace menu_v2 {

struct Style {
    std::uint32_t background = 0;
    std::uint32_t text = 0;
    std::uint32_t highlightBackground = 0;
    std::uint32_t highlightText = 0;
    std::uint32_t separator = 0;

    bool operator==(const Style&) const = default;
};

// The style of the presence plug-in's menus (the notification area's presence menu).
Style PresencePluginItem_style();

}  // namespace menu_v2
