#pragma once
// One server row of a server screen in the advanced settings dialog (a label and an
// address edit), as an item of the screen's row list. The library sends the edit's
// notices to the row, the nearest window made from a layout object; the row passes
// them on to its server screen, which handles them.

#include "oq/vexastackpanelitem.h"

class ManualSettingsServerRow final : public OQ::VexaStackPanelItem {
public:
    explicit ManualSettingsServerRow(HVEXAWND screen) : m_screen(screen) {}

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

private:
    HVEXAWND m_screen;
};
