#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "win32/gdi.h"
#include "win32/gdisim.h"

namespace win32 {

// The device contexts, bitmaps and fonts of win32/gdi.h. Handles are never given twice.
// The lock guards the tables.
class GdiTable {
public:
    struct DeviceContext {
        // Its own 1 by 1 bitmap, selected at first; it goes with the device context.
        HBITMAP stock = nullptr;
        HBITMAP bitmap = nullptr;
        HFONT font = nullptr;
        int backgroundMode = OPAQUE;
        COLORREF textColor = 0;
    };

    static GdiTable& instance();

    HDC addDeviceContext();
    bool deleteDeviceContext(HDC dc);
    std::optional<DeviceContext> deviceContext(HDC dc) const;
    bool updateDeviceContext(HDC dc, const DeviceContext& context);

    HBITMAP addBitmap(int width, int height, const DWORD* pixels);
    HFONT addFont(const LOGFONTW& font);
    bool isBitmap(HGDIOBJ object) const;
    bool isFont(HGDIOBJ object) const;
    std::optional<LOGFONTW> font(HFONT handle) const;
    // Whether a device context holds the bitmap now.
    bool isSelected(HBITMAP bitmap) const;
    // Deletes a bitmap no device context holds, or a font; false for anything else.
    bool deleteObject(HGDIOBJ object);

    // Changes the bitmap's record under the lock; false when it is no live bitmap.
    bool updateBitmap(HBITMAP bitmap, const std::function<void(sim::BitmapSnapshot&)>& change);
    std::optional<sim::BitmapSnapshot> bitmap(HBITMAP handle) const;
    sim::GdiObjectCounts counts() const;

    void reset();

private:
    GdiTable() = default;
    void* nextHandle();

    mutable std::mutex m_mutex;
    std::uintptr_t m_next = 0x5600000;
    std::map<HDC, DeviceContext> m_deviceContexts;
    std::map<HBITMAP, sim::BitmapSnapshot> m_bitmaps;
    std::map<HFONT, LOGFONTW> m_fonts;
    std::set<HBITMAP> m_stock;
};

}  // namespace win32
