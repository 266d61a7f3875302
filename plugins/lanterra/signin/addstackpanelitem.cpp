/*
 * Appends an item supplied by the caller; only after that succeeds is the text set and the panel
 * laid out.
 */
#include "signin/addstackpanelitem.h"

HVEXAWND AddStackPanelItem(OQ::VexaStackPanel& panel, UINT objectId, HINSTANCE module,
                           const std::wstring& text, std::shared_ptr<OQ::VexaStackPanelItem> item) {
    if (!panel.AppendItem(item, objectId, module)) {
        return nullptr;
    }
    item->SetText(text);
    panel.RelayOut();
    return item->m_hVexaWnd;
}
