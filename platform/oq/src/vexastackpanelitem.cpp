#include "oq/vexastackpanelitem.h"

#include "objectfactory.h"

namespace OQ {

BOOL VexaStackPanelItem::ProcessWindowMessage(HWND /*window*/, UINT /*message*/, WPARAM /*wParam*/,
                                              LPARAM /*lParam*/, LRESULT& /*result*/, DWORD /*msgMapId*/) {
    return FALSE;
}

HVEXAWND VexaStackPanelItem::Create(HVEXAWND parent, UINT objectId, HINSTANCE module) {
    if (m_hVexaWnd != nullptr) {
        return nullptr;
    }
    // A plain item passes its controls' notices on to the panel.
    return CreateObjectWindow(parent, objectId, module, GetFactory(), false);
}

void VexaStackPanelItem::Init(const std::wstring& text, void* value) {
    m_value = value;
    SetText(text);
}

void VexaStackPanelItem::SetText(const std::wstring& text) const { SetWindowText(text); }

float VexaStackPanelItem::GetItemHeight() const {
    VEXARECTF rect;
    if (m_hVexaWnd == nullptr || !vexaGetWindowRect(m_hVexaWnd, &rect)) {
        return 0;
    }
    return rect.bottom - rect.top;
}

}  // namespace OQ
