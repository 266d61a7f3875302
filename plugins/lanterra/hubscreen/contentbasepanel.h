#pragma once
// A plain panel of the hub window (its content area and the inner panel in which the
// hub screen is made): it subclasses the element and leaves every message to the
// library's default processing.

#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"

class CContentBasePanel : public OQ::CVexaWindowImpl<CContentBasePanel, OQ::CVexaWindow> {
public:
    CContentBasePanel() = default;
    // Takes itself off the panel it still subclasses.
    virtual ~CContentBasePanel() = default;
};
