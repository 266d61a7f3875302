#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "win32/gdiplussim.h"

namespace win32 {

// The drawings on the icons that GDI+ made, kept after the icons are destroyed, and the
// count of bitmaps alive. The icons themselves (handles, sizes, whether they live) are
// the icon table's. The lock guards the records only.
class GdiplusIcons {
public:
    static GdiplusIcons& instance();

    void add(HICON handle, sim::GdiplusIcon icon);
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
    std::size_t m_liveBitmaps = 0;
};

}  // namespace win32
