#pragma once
// A picture control that shows a photo cropped to its shape (a user's avatar), put onto
// an element of a layout (SubclassWindow). Nothing is drawn here: the element keeps the
// last photo given (OQ::sim::ElementSnapshot::image).

#include <cstddef>

#include "oq/vexawindow.h"
#include "oq/vexawindowbaset.h"

namespace OQ {

class VexaCroppedImage final : public CVexaWindowBaseT<CVexaWindow, CWndMsgMap> {
public:
    // `crop`: the photo is cropped to a circle (true) or shown as it is.
    explicit VexaCroppedImage(bool crop);

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // Shows the photo: `size` bytes of an image file of `photoType` (the service
    // framework's photo file type: 1 PNG, 2 JPEG, 3 GIF, 4 BMP), scaled to `pixels`
    // square. The bytes are copied. Nothing without a window, or for no bytes.
    void setImage(const unsigned char* bytes, std::size_t size, int photoType, int pixels);

    bool IsCropped() const { return m_crop; }

private:
    bool m_crop = false;
};

}  // namespace OQ
