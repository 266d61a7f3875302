#pragma once
// An image of oq/vexaimage.h held by an object: with `Owns` 1 the object releases the
// image when it goes (the form a static's background takes, held by a shared pointer).

#include "oq/vexaimage.h"

namespace OQ {

template <int Owns>
class CImageT {
public:
    explicit CImageT(HVEXAIMAGE image) : m_image(image) {}
    ~CImageT() {
        if constexpr (Owns != 0) {
            ImageRelease(m_image);
        }
    }
    CImageT(const CImageT&) = delete;
    CImageT& operator=(const CImageT&) = delete;

    HVEXAIMAGE Get() const { return m_image; }
    bool IsNull() const { return m_image == nullptr; }

private:
    HVEXAIMAGE m_image;
};

}  // namespace OQ
