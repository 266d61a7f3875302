#pragma once
// A tab's button in the tab rail. The plug-in object decorates it for the host: the
// badge, the hint and accessible texts of its windows and the text icon (layout item
// 24001) inside it. Its body comes with the hub screen.

#include "oq/vexaapi.h"
#include "win32/types.h"

class ITabButtonItem {
public:
    virtual ~ITabButtonItem() = default;

    // The button's library window, and its second window (null when it has none).
    virtual HVEXAWND GetWindow() const = 0;
    virtual HVEXAWND GetSecondWindow() const = 0;
    // Whether the button shows its label: the layout the text icon is placed for.
    virtual bool IsLabelShown() const = 0;
    // Badge of 1 to 99 (picture 22256), above 99 (22257); hidden for 0 or less.
    virtual void SetBadge(INT count) = 0;
    // Places the text icon after its text changed.
    virtual void PositionTextIcon(bool labelShown) = 0;
};
