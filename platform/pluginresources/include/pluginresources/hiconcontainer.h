#pragma once
// Keeps an icon of the library for as long as its holder needs it (a window's icons
// while the window exists). The library owns the icons it gives out, so the container
// only holds the handle; it never destroys it.

#include "win32/types.h"

namespace pluginresources {

class HIconContainer {
public:
    explicit HIconContainer(HICON icon) : m_icon(icon) {}

    HICON get() const { return m_icon; }

private:
    HICON m_icon;
};

}  // namespace pluginresources
