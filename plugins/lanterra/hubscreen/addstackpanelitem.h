#pragma once
// The insertion of one item into a stack panel of the window class library, for the
// hub screen's tab rail and the docked window's stack of tab buttons: the caller names
// the item class, which the insertion makes in its reference-counted holder (count 1,
// which the panel holds from then on) with the construction arguments given. The item's
// window is made from the layout element inside the panel's window, given the layout
// flags of the panel's arrangement, tagged with the item, placed by the position (when
// it is used) and initialised with the text and the value; then the panel lays its
// list out again and counts it.

#include <string>
#include <utility>

#include "oq/refwindow.h"
#include "oq/vexastackpanel.h"
#include "win32/window.h"

// The layout flags of an item of a panel with that arrangement value: 0 gives 0x21,
// 1 gives 0x31, 2 gives 0x01, 3 gives 0x11 (the tab rail uses 0, the docked window 3).
UINT StackItemLayoutFlags(int arrangement);

// The window `after` which an item goes that stands at `index` of the panel's items:
// null (the first place) for 0, the item at index - 1 while that exists, VEXA_HWND_BOTTOM
// (the last place) otherwise.
HVEXAWND StackInsertAfter(const OQ::VexaStackPanel& panel, int index);

// The new item's window, or null for element 0 or when the window could not be made.
// With `usePosition` and a position of 0 or more the item keeps its position and goes
// before the first item of a greater one; otherwise it goes last.
template <class Item, class... Arguments>
HVEXAWND AddStackPanelItem(OQ::VexaStackPanel& panel, void* value, UINT elementId, int position,
                           bool usePosition, const std::wstring& text, Arguments&&... arguments) {
    if (elementId == 0) {
        return nullptr;
    }
    auto* item = new OQ::CRefWindow<Item>(std::forward<Arguments>(arguments)...);
    int index = -1;
    if (usePosition && position >= 0) {
        item->SetPosition(position);
        index = panel.DetermineItemPosition(position);
    }
    HVEXAWND window = nullptr;
    if (vexaCreateByObjectID(&window, panel.m_hVexaWnd, 0, elementId, item->GetFactory(), 0) == FALSE) {
        item->Release();
        return nullptr;
    }
    vexaSetLayOut(window, StackItemLayoutFlags(panel.GetArrangement()));
    vexaSetTag(window, static_cast<OQ::VexaStackPanelItem*>(item));
    VEXARECTF rect;
    vexaGetWindowRect(window, &rect);
    vexaSetWindowPos(window, StackInsertAfter(panel, index), 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOMOVE | SWP_FRAMECHANGED);
    item->Init(text, value);
    panel.CountItem(*item);
    panel.MoveList();
    return window;
}
