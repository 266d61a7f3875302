// The library's flat window API, continued: the tree's relations, texts and ids,
// enabling, posting and placing elements.

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "elementhosts.h"
#include "messagerouter.h"
#include "oq/vexaapi.h"
#include "stacklayout.h"
#include "win32/messages.h"
#include "win32/uiqueue.h"
#include "win32/window.h"
#include "windowtable.h"

using OQ::WindowTable;

namespace {

bool IsTop(HVEXAWND handle, const WindowTable::Window& window) { return window.top == handle; }

// The buffer has one place more than the text for the terminating zero, and the second resize
// drops it: "ab" is read into three characters and cut to two. It also shortens the result when
// fewer characters were copied than announced.
std::wstring NativeText(HWND native) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(native)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(native, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The move keeps the size, and the size is then measured from the corner already moved. For 10,
// 10, 30, 20 placed at 50, 60 with size 5 by 5, the move gives 50, 60, 70, 70 and the size then
// 50, 60, 55, 65. With SWP_NOMOVE, x and y are ignored; with SWP_NOSIZE, cx and cy are.
VEXARECTF Placed(const VEXARECTF& rect, float x, float y, float cx, float cy, UINT flags) {
    VEXARECTF placed = rect;
    if ((flags & SWP_NOMOVE) == 0) {
        placed = VEXARECTF{x, y, x + (rect.right - rect.left), y + (rect.bottom - rect.top)};
    }
    if ((flags & SWP_NOSIZE) == 0) {
        placed.right = placed.left + cx;
        placed.bottom = placed.top + cy;
    }
    return placed;
}

// What placing an element reads of its record, so that placing copies no more than this.
struct ElementPlace {
    VEXARECTF rect;
    HVEXAWND parent = nullptr;
    bool visible = false;
    bool stackItem = false;
};

}  // namespace

BOOL vexaEnableWindow(HVEXAWND window, BOOL enable) {
    const auto found = WindowTable::instance().find(window);
    if (!found) {
        return FALSE;
    }
    // The native window holds this state for a top-level window; `enabled` in its record stays as
    // it was.
    if (IsTop(window, *found)) {
        EnableWindow(found->native, enable);
        return TRUE;
    }
    return WindowTable::instance().update(window,
                                          [enable](auto& record) { record.enabled = enable != FALSE; })
               ? TRUE
               : FALSE;
}

std::wstring vexaGetWindowText(HVEXAWND window) {
    HWND native = nullptr;
    std::wstring text;
    WindowTable::instance().read(window, [window, &native, &text](const WindowTable::Window& record) {
        // A top-level window without a native window falls back on the recorded text. The native
        // text is fetched only after the read has ended, since asking for it can send the window a
        // message.
        if (IsTop(window, record) && record.native != nullptr) {
            native = record.native;
        } else {
            text = record.text;
        }
    });
    return native != nullptr ? NativeText(native) : text;
}

std::wstring vexaGetHint(HVEXAWND window) {
    const auto found = WindowTable::instance().find(window);
    return found ? found->hint : std::wstring();
}

HVEXAWND vexaGetParent(HVEXAWND window) {
    HVEXAWND parent = nullptr;
    WindowTable::instance().read(window,
                                 [&parent](const WindowTable::Window& record) { parent = record.parent; });
    return parent;
}

HVEXAWND vexaGetWindow(HVEXAWND window, UINT relation) {
    HVEXAWND firstChild = nullptr;
    // This read also checks that the window exists, whichever relation is asked for.
    if (!WindowTable::instance().read(window, [&firstChild](const WindowTable::Window& record) {
            firstChild = record.children.empty() ? nullptr : record.children.front();
        })) {
        return nullptr;
    }
    switch (relation) {
        case VEXAGW_CHILD:
            return firstChild;
        case VEXAGW_HWNDNEXT:
            return WindowTable::instance().sibling(window, 1);
        case VEXAGW_HWNDPREV:
            return WindowTable::instance().sibling(window, -1);
        default:
            return nullptr;
    }
}

UINT vexaGetDlgCtrlID(HVEXAWND window) {
    UINT id = 0;
    WindowTable::instance().read(window, [&id](const WindowTable::Window& record) {
        // An id given to the element goes before its object number: number 7 with id 0 answers 7,
        // with id 12 it answers 12.
        id = record.id != 0 ? record.id : record.number;
    });
    return id;
}

BOOL vexaSetDlgCtrlID(HVEXAWND window, UINT id) {
    return WindowTable::instance().update(window,
                                          [id](WindowTable::Window& record) {
                                              record.id = id;
                                              // Setting zero takes the id away, and
                                              // vexaGetDlgCtrlID answers with the object number
                                              // again.
                                              record.idGiven = id != 0;
                                          })
               ? TRUE
               : FALSE;
}

UINT vexaGetDlgCtrlObjectID(HVEXAWND window) {
    const auto found = WindowTable::instance().find(window);
    return found ? found->number : 0;
}

BOOL vexaPostMessage(HVEXAWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = WindowTable::instance().find(window);
    if (!found) {
        return FALSE;
    }
    if (IsTop(window, *found)) {
        return PostMessageW(found->native, message, wParam, lParam);
    }
    // The element may be gone by the time the queue runs this, so its handle is looked up again.
    // The arguments are captured by value: whatever lParam points to must live until then.
    win32::uiqueue::post([window, message, wParam, lParam] {
        if (WindowTable::instance().find(window)) {
            OQ::SendToElement(window, message, wParam, lParam);
        }
    });
    return TRUE;
}

// Places an element, in the same coordinates as its recorded rectangle; a top-level window is
// refused. The element's old state is read first, since the changes to its rectangle and
// visibility are worked out against it, and the hosts and the stack layout follow only once the
// records hold the new state.
BOOL vexaSetWindowPos(HVEXAWND window, HVEXAWND insertAfter, float x, float y, float cx, float cy,
                      UINT flags) {
    std::optional<ElementPlace> found;
    WindowTable::instance().read(window, [window, &found](const WindowTable::Window& record) {
        if (!IsTop(window, record)) {
            found = ElementPlace{record.rect, record.parent, record.visible, record.stackItem};
        }
    });
    if (!found) {
        return FALSE;
    }
    // `insertAfter` counts only without SWP_NOZORDER, so a caller that just wants to move or
    // resize has to pass that flag.
    if ((flags & SWP_NOZORDER) == 0) {
        WindowTable::instance().moveAmongSiblings(window, insertAfter);
    }
    const VEXARECTF placed = Placed(found->rect, x, y, cx, cy, flags);
    const float dx = placed.left - found->rect.left;
    const float dy = placed.top - found->rect.top;
    const bool resized = placed.right - placed.left != found->rect.right - found->rect.left ||
                         placed.bottom - placed.top != found->rect.bottom - found->rect.top;
    // Tells a real change from a repeated request: SWP_SHOWWINDOW alone on a visible element, or
    // SWP_HIDEWINDOW alone on a hidden one, changes nothing.
    const bool shownChanged =
        (flags & SWP_SHOWWINDOW) != 0 ? !found->visible : (flags & SWP_HIDEWINDOW) != 0 && found->visible;
    // The windows below move with it; a window that neither moves, changes size nor is
    // shown or hidden leaves them and their native hosts where they are.
    if (dx != 0 || dy != 0) {
        // Rectangles are not relative to the parent, so each window below has to shift by the same
        // distance: when the element's left goes from 10 to 30, a child at 15 goes to 35. Sizes
        // below stay as they are.
        for (const HVEXAWND below : WindowTable::instance().subtree(window)) {
            WindowTable::instance().update(below, [&](WindowTable::Window& record) {
                record.rect = VEXARECTF{record.rect.left + dx, record.rect.top + dy, record.rect.right + dx,
                                        record.rect.bottom + dy};
            });
        }
    }
    // The rectangle is set outright after the shift, so the element ends at `placed` even if the
    // subtree included it and it was already shifted.
    WindowTable::instance().update(window, [&placed, flags](WindowTable::Window& record) {
        record.rect = placed;
        if ((flags & SWP_SHOWWINDOW) != 0) {
            record.visible = true;
        }
        if ((flags & SWP_HIDEWINDOW) != 0) {
            record.visible = false;
        }
    });
    // Runs after the records are updated, because the hosts are to follow the new rectangles and
    // visibility.
    if (dx != 0 || dy != 0 || resized || shownChanged) {
        OQ::SyncElementHosts(window);
    }
    // A mere move queues no layout; a stack item that changes size or is shown or hidden changes
    // the room its siblings have.
    if (found->stackItem && (resized || shownChanged)) {
        OQ::QueueStackLayout(found->parent);
    }
    return TRUE;
}

BOOL vexaGetPaddingRect(HVEXAWND window, VEXARECTF* rect) {
    std::array<float, 4> padding{};
    // The null check stands before the call that fills `rect`. A failure leaves the caller's
    // rectangle untouched.
    if (!WindowTable::instance().read(
            window, [&padding](const WindowTable::Window& record) { padding = record.padding; }) ||
        rect == nullptr || !vexaGetWindowRect(window, rect)) {
        return FALSE;
    }
    // The padding is held in the order left, top, right, bottom: 0, 0, 100, 50 with padding 4, 2,
    // 4, 2 becomes 4, 2, 96, 48.
    rect->left += padding[0];
    rect->top += padding[1];
    rect->right -= padding[2];
    rect->bottom -= padding[3];
    return TRUE;
}

BOOL vexaIsChild(HVEXAWND parent, HVEXAWND window) {
    // A window does not count as its own child.
    if (parent == nullptr || window == parent || !WindowTable::instance().find(parent)) {
        return FALSE;
    }
    // Climbs from the window towards the root, so a grandchild counts too. An unknown window has a
    // null parent and ends the loop at once.
    for (HVEXAWND above = vexaGetParent(window); above != nullptr; above = vexaGetParent(above)) {
        if (above == parent) {
            return TRUE;
        }
    }
    return FALSE;
}

std::wstring vexaGetClassName(HVEXAWND window) {
    const auto found = WindowTable::instance().find(window);
    return found ? found->className : std::wstring();
}

// Only the pointer is stored; what it points to remains the caller's to keep alive and to free.
BOOL vexaSetTag(HVEXAWND window, void* tag) {
    return WindowTable::instance().update(window, [tag](WindowTable::Window& record) { record.tag = tag; })
               ? TRUE
               : FALSE;
}

void* vexaGetTag(HVEXAWND window) {
    void* tag = nullptr;
    // An unknown window gives null, just as a window without a tag does.
    WindowTable::instance().read(window, [&tag](const WindowTable::Window& record) { tag = record.tag; });
    return tag;
}
