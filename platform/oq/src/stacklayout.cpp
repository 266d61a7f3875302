/*
 * Places the items of a stack list and sizes the list to fit, either at once through LayOutStack
 * or later through QueueStackLayout. The queued way uses the record's stackLayoutPending flag to
 * fold many changes into one posted call, which ends in LayOutStack.
 */
#include "stacklayout.h"

#include "win32/uiqueue.h"
#include "win32/window.h"
#include "windowtable.h"

namespace OQ {

namespace {

// The layout flags of an item of a panel of arrangement 3.
constexpr UINT kRowItemLayout = 0x11;

// One item with the row flags is enough to turn the whole list into a row, and hidden items count
// too.
bool StandsInARow(HVEXAWND list) {
    for (const HVEXAWND item : WindowTable::instance().children(list)) {
        bool inRow = false;
        WindowTable::instance().read(item, [&inRow](const WindowTable::Window& record) {
            inRow = record.stackItem && record.layoutCode == kRowItemLayout;
        });
        if (inRow) {
            return true;
        }
    }
    return false;
}

}  // namespace

void LayOutStack(HVEXAWND list) {
    bool stacks = false;
    VEXARECTF area;
    bool vertical = true;
    WindowTable::instance().read(list, [&](const WindowTable::Window& record) {
        stacks = record.stacksItems;
        area = record.rect;
        vertical = record.stackOrientation == 0;
    });
    if (!stacks) {
        return;
    }
    vertical = vertical && !StandsInARow(list);
    // Items are placed from the list's own left and top, so their rectangles share its
    // coordinates. With top 10 and heights 20 and 30, the items go to 10 and 30, `next` ends at 60
    // and the extent is 50.
    float next = vertical ? area.top : area.left;
    for (const HVEXAWND item : WindowTable::instance().children(list)) {
        bool laidOut = false;
        VEXARECTF rect;
        WindowTable::instance().read(item, [&laidOut, &rect](const WindowTable::Window& record) {
            laidOut = record.visible && record.stackItem;
            rect = record.rect;
        });
        if (!laidOut) {
            continue;
        }
        const float x = vertical ? area.left : next;
        const float y = vertical ? next : area.top;
        // An item already in its place is left alone.
        if (rect.left != x || rect.top != y) {
            vexaSetWindowPos(item, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        }
        next += vertical ? rect.bottom - rect.top : rect.right - rect.left;
    }
    // Hidden items add nothing, so a list with no shown item shrinks to 0 in the stacking
    // direction.
    const float extent = next - (vertical ? area.top : area.left);
    vexaSetWindowPos(list, nullptr, 0, 0, vertical ? area.right - area.left : extent,
                     vertical ? extent : area.bottom - area.top, SWP_NOMOVE | SWP_NOZORDER);
}

void QueueStackLayout(HVEXAWND list) {
    bool queue = false;
    WindowTable::instance().update(list, [&queue](WindowTable::Window& window) {
        // Only the call that finds the flag clear posts a layout; later ones rely on the one
        // already waiting.
        queue = window.stacksItems && !window.stackLayoutPending;
        window.stackLayoutPending = window.stackLayoutPending || queue;
    });
    if (!queue) {
        return;
    }
    win32::uiqueue::post([list] {
        // The flag is cleared before the layout runs, so a change made during it can queue
        // another. The update fails when the list has gone meanwhile, and then nothing is laid
        // out.
        if (WindowTable::instance().update(
                list, [](WindowTable::Window& window) { window.stackLayoutPending = false; })) {
            LayOutStack(list);
        }
    });
}

}  // namespace OQ
