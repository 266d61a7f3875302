#pragma once
// A drag strip of the hub screen (its caption areas and its tab rail): a press moves the
// hub window as its caption does, a double click maximises it or restores it from
// maximised. The strip subclasses an element of the hub screen and acts on the native
// window that hosts it, the hub window.

#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"

class CCaptionWindow : public OQ::CVexaWindowImpl<CCaptionWindow, OQ::CVexaWindow> {
public:
    CCaptionWindow() = default;
    // Takes itself off the strip it still subclasses.
    virtual ~CCaptionWindow() = default;

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;
};
