/*
 * Holds the records behind device context, bitmap and font handles in one locked set of maps.
 * Adding an object draws a handle from a shared counter; later calls look the handle up and report
 * an unknown one by false or an empty optional. Lookups hand out copies, so a caller changes a
 * device context by reading it, editing the copy and writing it back. The mutex is not recursive,
 * which decides where isSelected may be called.
 */
#include "gditable.h"

namespace win32 {

namespace {

constexpr std::uintptr_t kHandleStep = 4;

}  // namespace

GdiTable& GdiTable::instance() {
    static GdiTable table;
    return table;
}

void* GdiTable::nextHandle() {
    // Steps before returning, so the first handle is 0x5600004, then 0x5600008. The caller must
    // hold the lock.
    m_next += kHandleStep;
    return reinterpret_cast<void*>(m_next);
}

HDC GdiTable::addDeviceContext() {
    const std::lock_guard lock(m_mutex);
    const auto dc = static_cast<HDC>(nextHandle());
    // Takes two handles: on a fresh table the device context gets 0x5600004 and its stock bitmap
    // 0x5600008.
    const auto stock = static_cast<HBITMAP>(nextHandle());
    sim::BitmapSnapshot bitmap;
    bitmap.width = 1;
    bitmap.height = 1;
    bitmap.pixels = {0};
    m_bitmaps.emplace(stock, std::move(bitmap));
    // The stock bitmap lives in m_bitmaps like the others; this set is what lets deleteObject
    // refuse it and counts leave it out.
    m_stock.insert(stock);
    DeviceContext context;
    context.stock = stock;
    context.bitmap = stock;
    m_deviceContexts.emplace(dc, context);
    return dc;
}

bool GdiTable::deleteDeviceContext(HDC dc) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_deviceContexts.find(dc);
    if (found == m_deviceContexts.end()) {
        return false;
    }
    // The stock bitmap goes first, while the iterator that names it is still valid. Another bitmap
    // selected at this moment stays in the table and becomes deletable.
    m_bitmaps.erase(found->second.stock);
    m_stock.erase(found->second.stock);
    m_deviceContexts.erase(found);
    return true;
}

std::optional<GdiTable::DeviceContext> GdiTable::deviceContext(HDC dc) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_deviceContexts.find(dc);
    if (found == m_deviceContexts.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool GdiTable::updateDeviceContext(HDC dc, const DeviceContext& context) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_deviceContexts.find(dc);
    if (found == m_deviceContexts.end()) {
        return false;
    }
    // Replaces the whole record, so context should start as a copy from deviceContext; fields left
    // at their defaults would drop the stock bitmap or the selection.
    found->second = context;
    return true;
}

HBITMAP GdiTable::addBitmap(int width, int height, const DWORD* pixels) {
    sim::BitmapSnapshot bitmap;
    bitmap.width = width;
    bitmap.height = height;
    // Width and height must not be negative, as the casts would turn them into huge counts. A 3 by
    // 2 bitmap reads 6 values from pixels, or starts with 6 zeros when pixels is null.
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    bitmap.pixels = pixels != nullptr ? std::vector<DWORD>(pixels, pixels + count) : std::vector<DWORD>(count, 0);
    const std::lock_guard lock(m_mutex);
    const auto handle = static_cast<HBITMAP>(nextHandle());
    m_bitmaps.emplace(handle, std::move(bitmap));
    return handle;
}

HFONT GdiTable::addFont(const LOGFONTW& font) {
    const std::lock_guard lock(m_mutex);
    const auto handle = static_cast<HFONT>(nextHandle());
    m_fonts.emplace(handle, font);
    return handle;
}

bool GdiTable::isBitmap(HGDIOBJ object) const {
    const std::lock_guard lock(m_mutex);
    return m_bitmaps.count(static_cast<HBITMAP>(object)) != 0;
}

bool GdiTable::isFont(HGDIOBJ object) const {
    const std::lock_guard lock(m_mutex);
    return m_fonts.count(static_cast<HFONT>(object)) != 0;
}

std::optional<LOGFONTW> GdiTable::font(HFONT handle) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_fonts.find(handle);
    if (found == m_fonts.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool GdiTable::isSelected(HBITMAP bitmap) const {
    const std::lock_guard lock(m_mutex);
    for (const auto& [dc, context] : m_deviceContexts) {
        if (context.bitmap == bitmap) {
            return true;
        }
    }
    return false;
}

bool GdiTable::deleteObject(HGDIOBJ object) {
    const auto bitmap = static_cast<HBITMAP>(object);
    // isSelected takes the lock itself, so it has to run before this method locks; calling it
    // below would deadlock.
    if (isSelected(bitmap)) {
        return false;
    }
    const std::lock_guard lock(m_mutex);
    if (m_stock.count(bitmap) != 0) {
        return false;
    }
    // Bitmaps and fonts share one handle counter, so a handle matches at most one of the two maps.
    return m_bitmaps.erase(bitmap) != 0 || m_fonts.erase(static_cast<HFONT>(object)) != 0;
}

bool GdiTable::updateBitmap(HBITMAP bitmap, const std::function<void(sim::BitmapSnapshot&)>& change) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_bitmaps.find(bitmap);
    if (found == m_bitmaps.end()) {
        return false;
    }
    // Runs under the lock: the callback must not call back into this table.
    change(found->second);
    return true;
}

std::optional<sim::BitmapSnapshot> GdiTable::bitmap(HBITMAP handle) const {
    std::optional<sim::BitmapSnapshot> snapshot;
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_bitmaps.find(handle);
        if (found == m_bitmaps.end()) {
            return std::nullopt;
        }
        snapshot = found->second;
    }
    // The stored record does not carry the selection; it is worked out here from the device
    // contexts, after the inner block has released the lock that isSelected takes.
    snapshot->selected = isSelected(handle);
    return snapshot;
}

sim::GdiObjectCounts GdiTable::counts() const {
    const std::lock_guard lock(m_mutex);
    // Stock bitmaps are subtracted: two device contexts and one added bitmap make 3 records less 2
    // stock ones, reported as 1.
    return {m_deviceContexts.size(), m_bitmaps.size() - m_stock.size(), m_fonts.size()};
}

// m_next keeps its value, so a handle from before the reset cannot come to name a newer object.
void GdiTable::reset() {
    const std::lock_guard lock(m_mutex);
    m_deviceContexts.clear();
    m_bitmaps.clear();
    m_fonts.clear();
    m_stock.clear();
}

}  // namespace win32
