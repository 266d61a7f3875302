#pragma once
// A tab's button in the tab rail. The plug-in object decorates it for the host: the
// badge, the hint and accessible texts of its windows and the text icon (layout item
// 24001) inside it (TabButtonItem, hubscreen/tabrail/).

#include "oq/vexaapi.h"
#include "win32/types.h"

class ITabButtonItem {
public:
    virtual ~ITabButtonItem() = default;

    // The button's library window, and its second window (the rail's buttons have none:
    // null).
    virtual HVEXAWND GetWindow() const = 0;
    virtual HVEXAWND GetSecondWindow() const = 0;
    // Whether the button shows its label: the layout the text icon is placed for.
    virtual bool IsLabelShown() const = 0;
    // Badge of 1 to 99 (picture 22256, the number), above 99 (22257, "99+"); hidden for
    // 0; below 0 picture 22256 without a number.
    virtual void SetBadge(INT count) = 0;
    // Places the text icon after its text changed.
    virtual void PositionTextIcon(bool labelShown) = 0;
};
