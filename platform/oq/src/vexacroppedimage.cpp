/*
 * Stores image bytes in the record of the attached window and leaves every window message
 * unhandled.
 */
#include "oq/vexacroppedimage.h"

#include "windowtable.h"

namespace OQ {

VexaCroppedImage::VexaCroppedImage(bool crop) : m_crop(crop) {}

BOOL VexaCroppedImage::ProcessWindowMessage(HWND /*window*/, UINT /*message*/, WPARAM /*wParam*/,
                                            LPARAM /*lParam*/, LRESULT& /*result*/, DWORD /*msgMapId*/) {
    return FALSE;
}

void VexaCroppedImage::setImage(const unsigned char* bytes, std::size_t size, int photoType, int pixels) {
    // Without a window or any bytes the call does nothing, so an image set earlier stays.
    if (m_hVexaWnd == nullptr || bytes == nullptr || size == 0) {
        return;
    }
    // The bytes are copied, so the caller may free its buffer afterwards.
    sim::ElementSnapshot::Image image{std::vector<unsigned char>(bytes, bytes + size), photoType, pixels};
    WindowTable::instance().update(m_hVexaWnd,
                                   [&](WindowTable::Window& window) { window.image = std::move(image); });
}

}  // namespace OQ
