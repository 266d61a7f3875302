#pragma once
// DockWindowButton, one tab button of the docked window's stack (template 20432 inside
// 20431): a picture button that stands for a hub tab, with its badge picture 22262 and
// its badge text 20434. Made by the stack-panel insertion in the library's
// reference-counted holder (hubscreen/addstackpanelitem.h); the library frees it with
// its window.
//
// A click reaches the plug-in object once: the button reports it on WM_LBUTTONUP and
// the stack (DockStackPanel) leaves out the WM_COMMAND that the library's button sends
// for that click; a click the button did not see (the keyboard's) comes through the
// stack's WM_COMMAND alone.

#include <string>

#include "hubscreen/idocktoolbarhandler.h"
#include "oq/vexabuttont.h"
#include "oq/vexastackpanelitem.h"
#include "oq/vexawindow.h"

class DockWindowButton : public OQ::VexaStackPanelItem {
public:
    DockWindowButton() = default;

    // The dock button that a library window's tag names, or null.
    static DockWindowButton* FromWindow(HVEXAWND window);

    // WM_LBUTTONUP reports the click to the handler; the message goes on to the library.
    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;
    // The library item's text and value, the badge parts, and the button's hint (the
    // text; none when it is empty).
    void Init(const std::wstring& text, void* value) override;

    void SetHandler(IDockToolbarHandler* handler) { mHandler = handler; }
    void SetTabId(INT tabId) { mTabId = tabId; }
    INT GetTabId() const { return mTabId; }

    // The badge of the count: its text ("99+" above 99) on picture 22259, or 22260 above
    // 99, both shown; hidden, its text cleared, below 1.
    void SetBadge(INT count) const;

    // The stack's notice of a click: true when it is to be reported, false when
    // WM_LBUTTONUP reported this click already.
    bool TakeClickNotice();

private:
    OQ::CVexaWindow mBadgeWindow;             // 22262
    OQ::CVexaButtonT mBadgeText;              // 20434
    IDockToolbarHandler* mHandler = nullptr;  // not owned
    INT mTabId = -1;
    bool mClickReported = false;
};
