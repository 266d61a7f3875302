/*
 * Makes, places, lists and destroys the native child windows of elements marked as hosted.
 * WindowTable holds the shared state: CreateElementHosts stores each new handle in its element's
 * record, and the other functions find it there. Positions are worked out afresh from the records
 * on each placing, relative to the nearest ancestor with such a window. Key messages that reach
 * one of these windows are offered to the library's focus before Windows handles them.
 */
#include "elementhosts.h"

#include <optional>

#include "defaultprocessing.h"
#include "geometry.h"
#include "nativeclass.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "windowtable.h"

namespace OQ {

namespace {

constexpr const wchar_t* kHostClass = L"VexaElementHost";

// The element whose native window `host` is, or null.
HVEXAWND ElementOfHost(HWND host) {
    HWND root = host;
    // These windows can be nested, so the climb goes on to the first window that is no child; that
    // one is the tree's native window, by which the table finds the tree.
    while ((GetWindowLongPtrW(root, GWL_STYLE) & WS_CHILD) != 0 && GetParent(root) != nullptr) {
        root = GetParent(root);
    }
    const HVEXAWND top = WindowTable::instance().firstHostedBy(root);
    for (const HVEXAWND element : WindowTable::instance().subtree(top)) {
        const auto found = WindowTable::instance().find(element);
        if (found && found->host == host) {
            return element;
        }
    }
    return nullptr;
}

// Only an empty answer from PassKeyToFocus lets a key go on to DefWindowProcW; an answer of 0
// counts as handled.
LRESULT HostProcedure(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR) {
        if (const auto answer = PassKeyToFocus(ElementOfHost(host), message, wParam, lParam)) {
            return *answer;
        }
    }
    return DefWindowProcW(host, message, wParam, lParam);
}

LPCWSTR HostClassName() {
    // The class is registered on the first call only, and the result is kept for the process, even
    // a null one.
    static const LPCWSTR name = RegisterNativeClass(kHostClass, HostProcedure);
    return name;
}

// Rounds each edge by itself, so elements that share an edge meet on the same pixel. At 120 dpi
// the edges 2 and 4 become 3 and 5, a width of 2, while 2 units alone would round to 3.
RECT PixelRect(const VEXARECTF& rect, int dpi) {
    return RECT{ToPixels(rect.left, dpi), ToPixels(rect.top, dpi), ToPixels(rect.right, dpi),
                ToPixels(rect.bottom, dpi)};
}

// The nearest element above that has a native window of its own, or null: the tree's
// native window is then the parent.
std::optional<WindowTable::Window> HostingAncestor(const WindowTable::Window& element) {
    for (auto above = WindowTable::instance().find(element.parent); above;
         above = WindowTable::instance().find(above->parent)) {
        if (above->host != nullptr) {
            return above;
        }
    }
    return std::nullopt;
}

struct HostPlace {
    HWND parent;
    RECT rect;  // in the parent's client coordinates, pixels
};

// Element rectangles share the template's coordinates, so below another host the ancestor's origin
// is taken off: an element at left 110 in an ancestor at left 100 lands at 10 at 96 dpi. The
// subtraction comes after rounding, which keeps edges aligned across parents.
HostPlace PlaceOf(const WindowTable::Window& element) {
    RECT rect = PixelRect(element.rect, element.dpi);
    const std::optional<WindowTable::Window> ancestor = HostingAncestor(element);
    if (!ancestor) {
        return {element.native, rect};
    }
    const RECT origin = PixelRect(ancestor->rect, ancestor->dpi);
    rect = RECT{rect.left - origin.left, rect.top - origin.top, rect.right - origin.left,
                rect.bottom - origin.top};
    return {ancestor->host, rect};
}

void Place(HWND host, HVEXAWND element, const WindowTable::Window& record) {
    const RECT rect = PlaceOf(record).rect;
    const bool shown = WindowTable::instance().isShownInTree(element);
    // Moving or showing a host must neither activate it nor change its place among its siblings.
    SetWindowPos(host, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

}  // namespace

void CreateElementHosts(HVEXAWND root) {
    const LPCWSTR className = HostClassName();
    for (const HVEXAWND element : WindowTable::instance().subtree(root)) {
        const auto found = WindowTable::instance().find(element);
        // Elements that already have a window are passed over, so a repeated call only fills gaps.
        if (className == nullptr || !found || !found->hosted || found->host != nullptr ||
            !IsWindow(found->native)) {
            continue;
        }
        const HostPlace place = PlaceOf(*found);
        const HWND host = CreateWindowExW(
            0, className, L"", WS_CHILD, place.rect.left, place.rect.top, place.rect.right - place.rect.left,
            place.rect.bottom - place.rect.top, place.parent, nullptr, found->module, nullptr);
        // Stored before the loop goes on, because elements further down look for this handle as
        // their parent.
        WindowTable::instance().update(element, [host](WindowTable::Window& window) { window.host = host; });
        Place(host, element, *found);
    }
}

void SyncElementHosts(HVEXAWND root) {
    for (const HVEXAWND element : WindowTable::instance().subtree(root)) {
        bool hosts = false;
        // Looks at the record in place first, so that elements without a window do not cost a copy
        // of their whole record.
        WindowTable::instance().read(
            element, [&hosts](const WindowTable::Window& record) { hosts = record.host != nullptr; });
        if (!hosts) {
            continue;
        }
        const auto found = WindowTable::instance().find(element);
        // Asked again because the record may have changed between the two look-ups.
        if (found && found->host != nullptr) {
            Place(found->host, element, *found);
        }
    }
}

std::vector<HWND> ElementHostsBelow(HVEXAWND root) {
    std::vector<HWND> hosts;
    for (const HVEXAWND element : WindowTable::instance().subtree(root)) {
        const auto found = WindowTable::instance().find(element);
        if (found && found->host != nullptr) {
            hosts.push_back(found->host);
        }
    }
    return hosts;
}

// Destroying a host also destroys the hosts nested in it, so later handles in the list may already
// be gone.
void DestroyElementHosts(const std::vector<HWND>& hosts) {
    for (const HWND host : hosts) {
        if (IsWindow(host)) {
            DestroyWindow(host);
        }
    }
}

}  // namespace OQ
