#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "win32/gdiplussim.h"

namespace win32 {

// The icons that GDI+ made, each with the drawing it carries, and the count of bitmaps
// alive. Icon handles lie in a range of their own and are never given twice. The lock
// guards the table only.
class GdiplusIcons {
public:
    static GdiplusIcons& instance();

    HICON add(sim::GdiplusIcon icon);
    std::optional<sim::GdiplusIcon> find(HICON icon) const;
    std::vector<HICON> all() const;

    void bitmapMade();
    void bitmapDeleted();
    std::size_t liveBitmaps() const;

    void reset();

private:
    mutable std::mutex m_lock;
    std::map<HICON, sim::GdiplusIcon> m_icons;
    std::vector<HICON> m_order;
    std::uintptr_t m_nextHandle = 0x7600000;
    std::size_t m_liveBitmaps = 0;
};

}  // namespace win32
