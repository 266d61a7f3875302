/*
 * Creates the item itself, then appends it, sets its text and lays out the panel, in that order.
 */
#include "signin/advancedsettings/addstackpanelitem.h"

#include <memory>

HVEXAWND AddStackPanelItem(OQ::VexaStackPanel& panel, UINT objectId, HINSTANCE module,
                           const std::wstring& text) {
    const auto item = std::make_shared<OQ::VexaStackPanelItem>();
    if (!panel.AppendItem(item, objectId, module)) {
        // The new item has not been given its text at this point, and no layout runs.
        return nullptr;
    }
    item->SetText(text);
    panel.RelayOut();
    return item->m_hVexaWnd;
}
