#pragma once
// A static element that shows an image of its own as its background
// (oq/vexaimaget.h), put onto an element of a layout (SubclassWindow). It handles no
// message. Nothing is drawn: the element shows where its image came from
// (OQ::sim::ElementSnapshot::backgroundImage).

#include <memory>

#include "oq/vexaimaget.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowbaset.h"

namespace OQ {

class CVexaStaticExt final : public CVexaWindowBaseT<CVexaWindow, CWndMsgMap> {
public:
    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // The background image (shared with the caller; empty: none). Kept while the object
    // is attached to an element; nothing without one.
    void SetBkPicPtr(std::shared_ptr<CImageT<1>> image);
    const std::shared_ptr<CImageT<1>>& GetBkPicPtr() const { return m_image; }

    // Lets the element go, and its image with it.
    void Detach();

private:
    std::shared_ptr<CImageT<1>> m_image;
};

}  // namespace OQ
