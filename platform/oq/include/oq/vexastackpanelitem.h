#pragma once
// One item of a stack panel (OQ::VexaStackPanel): a window made from a layout object
// inside the panel's window, handled by this object. A class derived from it may
// override ProcessWindowMessage; the item itself handles no message. The notices of the
// controls inside an item (WM_COMMAND) pass it by and go to the window around the
// panel that takes notices (a view made with a factory), else to the dialog.

#include <string>

#include "oq/vexawindow.h"
#include "oq/vexawindowbaset.h"

namespace OQ {

class VexaStackPanelItem : public CVexaWindowBaseT<CVexaWindow, CWndMsgMap> {
public:
    VexaStackPanelItem() = default;
    virtual ~VexaStackPanelItem() = default;

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // Makes the item's window from layout object `objectId` of the module's layouts
    // inside `parent` (the panel's window), as vexaCreateByObjectID does with this object
    // as the factory. The window, or null when it was not made or the item has one.
    HVEXAWND Create(HVEXAWND parent, UINT objectId, HINSTANCE module);

    // The item window's text (WM_SETTEXT).
    void SetText(const std::wstring& text) const;
};

}  // namespace OQ
