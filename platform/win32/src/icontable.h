#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "win32/iconsim.h"

namespace win32 {

// The icon groups that simulation controls gave modules, every live icon (those that
// LoadImageW made and those that GDI+ made, with no module) with its size, and the
// bitmaps of GetIconInfo. Icon handles are never given twice. The lock guards the tables.
class IconTable {
public:
    static IconTable& instance();

    void declare(HMODULE module, UINT resourceId, std::vector<int> sizes);
    std::optional<std::vector<int>> declared(HMODULE module, UINT resourceId) const;

    HICON add(HMODULE module, UINT resourceId, int width, int height);
    std::optional<sim::IconSnapshot> find(HICON icon) const;
    bool destroy(HICON icon);
    std::vector<sim::IconSnapshot> live() const;

    HBITMAP addBitmap();
    bool deleteBitmap(HBITMAP bitmap);
    std::size_t bitmapCount() const;

    void reset();

private:
    IconTable() = default;

    mutable std::mutex m_mutex;
    std::map<std::pair<HMODULE, UINT>, std::vector<int>> m_declared;
    std::vector<sim::IconSnapshot> m_icons;  // in the order they were made
    std::set<HBITMAP> m_bitmaps;
    std::uintptr_t m_nextIcon = 0x5200000;
    std::uintptr_t m_nextBitmap = 0x5300000;
};

}  // namespace win32
