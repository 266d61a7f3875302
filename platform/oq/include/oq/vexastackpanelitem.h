#pragma once
// One item of a stack panel (OQ::VexaStackPanel): a window made from a layout object
// inside the panel's window, handled by this object. A class derived from it may
// override ProcessWindowMessage; the item itself handles no message. The notices of
// the item (a button item's WM_COMMAND) and of the controls inside a plain item go to
// the panel's message map, which passes on what it leaves (oq/vexastackpanel.h).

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

    // After the window is made: the item's text (its window's text) and the caller's
    // value, kept for the item.
    virtual void Init(const std::wstring& text, void* value);
    // Before the panel lets the item go; nothing here.
    virtual void Uninitialize() {}
    // Gives back one reference of the item. An item in an OQ::CRefWindow holder goes once
    // its references are back and its window is gone; a plain item (held by a shared
    // pointer) has none to give, and answers 1.
    virtual ULONG Release() { return 1; }

    // The item window's text (WM_SETTEXT), and as it is now.
    virtual void SetText(const std::wstring& text) const;
    std::wstring GetText() const { return GetWindowText(); }
    // The height of the item's window, 96-dpi units; 0 without one.
    float GetItemHeight() const;

    // The item's place in its panel's order (DetermineItemPosition), when it has one.
    void SetPosition(int position) {
        m_position = position;
        m_hasPosition = true;
    }
    bool HasPosition() const { return m_hasPosition; }
    int GetPosition() const { return m_position; }
    void* GetValue() const { return m_value; }

private:
    void* m_value = nullptr;
    int m_position = 0;
    bool m_hasPosition = false;
};

}  // namespace OQ
