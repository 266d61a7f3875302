#pragma once
// A separator line of an owner-drawn menu, 9 pixels high at 96 dpi; its width is set by
// its maker.

#include "pluginutils/menu_v2/menuitem.h"

namespace menu_v2 {

class CustomSeparator final : public MenuItem {
public:
    CustomSeparator();

    bool is_separator() const override { return true; }
    int height() const override;
    std::wstring label() const override { return {}; }
};

}  // namespace menu_v2
