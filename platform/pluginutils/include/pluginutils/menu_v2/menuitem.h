#pragma once
// One item of an owner-drawn menu: a text item (made with TextItemBuilder) or a
// separator. Sizes are at 96 dpi; the menu host scales them to its DPI.

#include <string>

#include "win32/types.h"

namespace menu_v2 {

class MenuItem {
public:
    virtual ~MenuItem();

    UINT command_id = 0;  // 0 for a separator
    int width = 0;
    bool owner_drawn = false;

    virtual bool is_separator() const = 0;
    // The height at 96 dpi.
    virtual int height() const = 0;
    // The text that the menu shows; empty for a separator.
    virtual std::wstring label() const = 0;
};

}  // namespace menu_v2
