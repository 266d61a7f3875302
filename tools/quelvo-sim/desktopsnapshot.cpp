/*
 * Builds a tree of PictureItem from the simulated desktop's state and writes it out as SVG.
 * CaptureDesktopPicture reads the monitor list and the window list once and hands both to the
 * helpers, which turn windows, library elements, the task bar and open message boxes into items in
 * screen pixels. Later items are drawn over earlier ones, so the order in which the helpers append
 * is the stacking order. WriteDesktopSnapshot takes that result, sizes the canvas from it and
 * saves the drawing.
 */
#include "desktopsnapshot.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "desktoplayout.h"
#include "host/simmessageboxbuttons.h"
#include "oq/sim.h"
#include "plekcoreutils/stringutils.h"
#include "traycommands.h"
#include "win32/window.h"

namespace {

constexpr UINT kHubWindowTemplate = 20001;
// The class of the native windows that the window class library gives elements.
constexpr std::wstring_view kElementHostClass = L"VexaElementHost";
// The task bar's hub window button and the notification icon with its tool tip.
constexpr double kTaskbarButtonWidth = 180;
constexpr double kIconWidth = 72;
constexpr double kTipMaxWidth = 320;
// An estimate for sizing the tip's box: the width grows by this much for each char of the tip text
// until kTipMaxWidth stops it.
constexpr double kTipCharacterWidth = 6.6;

std::string Utf8(std::wstring_view text) { return PlekCoreUtils::toString(text); }

// What stands in for what an element draws that is no text: its picture, photo or
// animation.
std::string PictureLabel(const OQ::sim::ElementSnapshot& element) {
    // A picture number wins over an image, and an image over the class name. An element with none
    // of these gets an empty label.
    if (element.picture != 0) {
        return "picture " + std::to_string(element.picture);
    }
    if (element.image) {
        return "photo";
    }
    return element.className == L"animation" ? "animation" : "";
}

// The hub screen's areas are drawn as what they are, named; every other element by its
// class.
PictureItem ElementPicture(const OQ::sim::ElementSnapshot& element, const RECT& native) {
    // The area is looked up by the element's number, even where the element also has an id. When
    // one is found, it replaces both the class as the kind and the picture label below.
    const std::optional<HubScreenArea> area = HubScreenAreaOf(element.number);
    PictureItem item = MakePictureItem(area ? area->kind : Utf8(element.className),
                                       ElementScreenRect(native, element.rect, vexaGetDPI(element.handle)),
                                       Utf8(element.text));
    item.element = true;
    // The id is preferred; an element with id 0 is known by its number instead, so that it can
    // still be told apart in the picture.
    item.id = element.id != 0 ? element.id : element.number;
    item.hint = Utf8(element.hint);
    item.label = area ? area->name : PictureLabel(element);
    item.enabled = element.enabled;
    // Any check state other than 0 counts as checked, so a control with more than two states loses
    // the difference here.
    item.checked = element.check != 0;
    return item;
}

// The shown elements below `parent`, each with the shown elements below it, as far as
// they lie inside the native window.
std::vector<PictureItem> ElementPictures(const std::vector<OQ::sim::ElementSnapshot>& elements,
                                         HVEXAWND parent, const RECT& native) {
    // The tree comes as a flat list, so each call scans the whole list for the direct children of
    // `parent` and calls itself for each one it keeps. The children keep the order of the list,
    // which is also their drawing order.
    std::vector<PictureItem> items;
    for (const OQ::sim::ElementSnapshot& element : elements) {
        // Skipping a hidden element skips everything below it too, since the elements below are
        // reached only through it.
        if (element.parent != parent || !element.visible) {
            continue;
        }
        PictureItem item = ElementPicture(element, native);
        // An element with no part inside the native window is dropped together with its
        // descendants, even if one of those would reach back inside.
        const std::optional<PictureRect> inside = ClippedTo(item.rect, ToPictureRect(native));
        if (!inside) {
            continue;
        }
        item.rect = *inside;
        // The children are clipped to the native window, not to this element's rectangle, so a
        // child that sticks out of its parent keeps that part.
        item.children = ElementPictures(elements, element.handle, native);
        items.push_back(std::move(item));
    }
    return items;
}

// The visible flag alone is not enough: a minimised window can still have it set, and must not be
// drawn at its rectangle.
bool Shown(const win32::sim::WindowSnapshot& window) { return window.visible && !window.minimized; }

// A shown window with the elements of the tree it hosts and its shown child windows.
PictureItem WindowPicture(const std::vector<win32::sim::WindowSnapshot>& windows,
                          const win32::sim::WindowSnapshot& window) {
    // A window with a title bar of the desktop's shows its text there; any other, such as
    // one that draws its own title bar, as its tooltip.
    const bool captioned = (window.style & WS_CAPTION) == WS_CAPTION;
    // WS_CAPTION is two style bits together, WS_BORDER and WS_DLGFRAME, which is why all of its
    // bits are compared: a window with a plain border alone must not count as captioned.
    PictureItem item =
        MakePictureItem("window", ToPictureRect(window.rect), captioned ? Utf8(window.text) : "");
    item.hint = captioned ? "" : Utf8(window.text);
    item.enabled = window.enabled;
    if (const HVEXAWND tree = OQ::sim::hostedWindow(window.handle)) {
        item.children = ElementPictures(OQ::sim::elements(tree), tree, window.rect);
    }
    // Child windows are appended after the hosted elements and so are drawn over them. Only direct
    // children are taken here; the recursive call collects the deeper ones, and a hidden child
    // takes its whole subtree with it.
    for (const win32::sim::WindowSnapshot& child : windows) {
        if (child.parent != window.handle || (child.style & WS_CHILD) == 0 || !Shown(child)) {
            continue;
        }
        PictureItem drawn = WindowPicture(windows, child);
        // An element's own native window is the element, drawn with the tree: only the
        // windows inside it are drawn.
        if (child.className == kElementHostClass) {
            // The children can move up a level unchanged because every rectangle is in screen
            // pixels, not relative to the parent. The host window's own item is discarded.
            std::move(drawn.children.begin(), drawn.children.end(), std::back_inserter(item.children));
        } else {
            item.children.push_back(std::move(drawn));
        }
    }
    return item;
}

// Starts from the windows without WS_CHILD and keeps the order of the list. A popup that has a
// parent still lands here as an item of its own, because only the style decides.
std::vector<PictureItem> WindowPictures(const std::vector<win32::sim::WindowSnapshot>& windows) {
    std::vector<PictureItem> items;
    for (const win32::sim::WindowSnapshot& window : windows) {
        if ((window.style & WS_CHILD) == 0 && Shown(window)) {
            items.push_back(WindowPicture(windows, window));
        }
    }
    return items;
}

// `number` is counted from 1 for the reader. A primary monitor of 1920 by 1080 at 96 dpi, passed
// as number 1, reads "monitor 1: 1920 x 1080, 96 dpi, primary".
PictureItem MonitorPicture(const win32::sim::Monitor& monitor, std::size_t number) {
    const RECT& r = monitor.rect;
    const std::string size = std::to_string(r.right - r.left) + " x " + std::to_string(r.bottom - r.top);
    PictureItem item =
        MakePictureItem("monitor", ToPictureRect(r),
                        "monitor " + std::to_string(number) + ": " + size + ", " +
                            std::to_string(monitor.dpi) + " dpi" + (monitor.primary ? ", primary" : ""));
    item.children.push_back(MakePictureItem("workarea", ToPictureRect(monitor.work)));
    return item;
}

// Falls back to the first monitor when none is marked primary. The list must not be empty, as
// front() has no element to return then. The result refers into `monitors` and is valid only as
// long as that vector is.
const win32::sim::Monitor& PrimaryMonitor(const std::vector<win32::sim::Monitor>& monitors) {
    const auto primary = std::find_if(monitors.begin(), monitors.end(),
                                      [](const win32::sim::Monitor& monitor) { return monitor.primary; });
    return primary != monitors.end() ? *primary : monitors.front();
}

// Finds the hub dialog by its template and then its native window in the list already captured, so
// the result matches the rest of the picture. A missing dialog leaves the handle null, which
// matches no window.
std::optional<win32::sim::WindowSnapshot> HubWindow(const std::vector<win32::sim::WindowSnapshot>& windows) {
    const HVEXAWND dialog = OQ::sim::findDialog(kHubWindowTemplate);
    const HWND handle = dialog != nullptr ? vexaGetHWND(dialog) : nullptr;
    for (const win32::sim::WindowSnapshot& window : windows) {
        if (handle != nullptr && window.handle == handle) {
            return window;
        }
    }
    return std::nullopt;
}

// The hub window's button, while the window is shown or minimised, with the overlay the
// shell shows on it.
std::optional<PictureItem> TaskbarButtonPicture(const std::vector<win32::sim::WindowSnapshot>& windows,
                                                const PictureRect& strip) {
    // Only `visible` is tested, not Shown: a minimised hub window is not drawn on the desktop but
    // must keep its button.
    const std::optional<win32::sim::WindowSnapshot> hub = HubWindow(windows);
    if (!hub || !hub->visible) {
        return std::nullopt;
    }
    const PictureRect rect = {strip.left + kTaskbarHeight, strip.top + 4,
                              strip.left + kTaskbarHeight + kTaskbarButtonWidth, strip.bottom - 4};
    PictureItem button = MakePictureItem("taskbarbutton", rect, Utf8(hub->text));
    const nlohmann::ordered_json state = TaskbarButtonDump();
    // `state` is const, so operator[] cannot add a missing key: a dump that is not null must hold
    // "overlay", and with an overlay also the text and the description.
    if (!state.is_null() && !state["overlay"].is_null()) {
        // Half the button's height, but at most 18. A strip 40 high leaves a button of 32 and an
        // overlay of 16; a strip 60 high would give 26 and is held to 18.
        const double size = std::min(rect.height() / 2, 18.0);
        PictureItem overlay = MakePictureItem(
            "overlay", {rect.right - size - 2, rect.bottom - size - 2, rect.right - 2, rect.bottom - 2},
            state["overlayText"].get<std::string>());
        overlay.hint = state["overlayDescription"].get<std::string>();
        button.children.push_back(std::move(overlay));
    }
    return button;
}

// The notification icon at the strip's right end, and its tool tip over it in the work area.
std::vector<PictureItem> NotificationIconPictures(const PictureRect& strip) {
    const nlohmann::ordered_json icon = NotificationIconDump();
    if (icon.is_null()) {
        return {};
    }
    PictureItem item =
        MakePictureItem("notificationicon", {strip.right - kPictureMargin - kIconWidth, strip.top + 6,
                                             strip.right - kPictureMargin, strip.bottom - 6});
    item.label = "icon " + icon["icon"].get<std::string>();
    item.hint = icon["tip"].get<std::string>();
    // The icon is copied, not moved, because its rectangle and hint are still needed to place the
    // tip.
    std::vector<PictureItem> items = {item};
    if (item.hint.empty()) {
        return items;
    }
    // 20 ASCII characters take 132 plus the margins, while 100 would take 660 and are held to 320.
    // The size counts UTF-8 bytes, so text outside ASCII gets a wider box than its character count
    // suggests.
    const double width = std::min(
        kTipMaxWidth, static_cast<double>(item.hint.size()) * kTipCharacterWidth + 4 * kPictureMargin);
    // The height follows from the wrapped text, so the width has to be settled first. The item
    // itself gets the unwrapped hint.
    const double lines = static_cast<double>(PictureLineCount(WrapPictureText(item.hint, width)));
    const double height = lines * kPictureLineHeight + kPictureMargin;
    const double bottom = strip.top - kPictureMargin;
    items.push_back(MakePictureItem(
        "tooltip", {item.rect.right - width, bottom - height, item.rect.right, bottom}, item.hint));
    return items;
}

// The strip is drawn even when there is no hub button and no icon; these are added as its
// children, so they are drawn over it.
PictureItem TaskbarPicture(const std::vector<win32::sim::Monitor>& monitors,
                           const std::vector<win32::sim::WindowSnapshot>& windows) {
    const PictureRect strip = TaskbarStrip(PrimaryMonitor(monitors));
    PictureItem taskbar = MakePictureItem("taskbar", strip);
    if (std::optional<PictureItem> button = TaskbarButtonPicture(windows, strip)) {
        taskbar.children.push_back(std::move(*button));
    }
    for (PictureItem& item : NotificationIconPictures(strip)) {
        taskbar.children.push_back(std::move(item));
    }
    return taskbar;
}

// Over its parent window while that is shown, else over the primary monitor's work area.
PictureRect MessageBoxPlace(const host::sim::MessageBox& box,
                            const std::vector<win32::sim::WindowSnapshot>& windows,
                            const std::vector<win32::sim::Monitor>& monitors) {
    for (const win32::sim::WindowSnapshot& window : windows) {
        // The null test keeps a box without a parent from matching a window by a null handle. A
        // parent that is hidden or minimised is passed over as well, and the box goes to the work
        // area.
        if (window.handle == box.parent && box.parent != nullptr && Shown(window)) {
            return ToPictureRect(window.rect);
        }
    }
    return ToPictureRect(PrimaryMonitor(monitors).work);
}

std::vector<PictureItem> MessageBoxPictures(const host::sim::SimHost& host,
                                            const std::vector<win32::sim::WindowSnapshot>& windows,
                                            const std::vector<win32::sim::Monitor>& monitors) {
    std::vector<PictureItem> items;
    for (const host::sim::MessageBox& box : host.openMessageBoxes()) {
        std::vector<MessageBoxButtonText> buttons;
        for (const host::sim::MessageBoxButton& button : host::sim::MessageBoxButtons(box.descriptor)) {
            buttons.push_back({button.code, Utf8(button.text)});
        }
        items.push_back(MessageBoxPicture(
            Utf8(box.descriptor.title.View()), Utf8(box.descriptor.heading.View()),
            Utf8(box.descriptor.message.View()), buttons, MessageBoxPlace(box, windows, monitors)));
        // MessageBoxPicture is not given the box's id, so it is set on the item just added.
        items.back().id = box.boxId;
    }
    return items;
}

}  // namespace

// Appends from the bottom up: monitors, task bar, windows, message boxes. Moving a group changes
// what covers what; with the task bar after the windows, for instance, it would hide the parts of
// them that reach into its strip.
std::vector<PictureItem> CaptureDesktopPicture(const host::sim::SimHost& host) {
    const std::vector<win32::sim::Monitor> monitors = win32::sim::monitors();
    const std::vector<win32::sim::WindowSnapshot> windows = win32::sim::windows();
    std::vector<PictureItem> items;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        items.push_back(MonitorPicture(monitors[i], i + 1));
    }
    items.push_back(TaskbarPicture(monitors, windows));
    for (PictureItem& window : WindowPictures(windows)) {
        items.push_back(std::move(window));
    }
    for (PictureItem& box : MessageBoxPictures(host, windows, monitors)) {
        items.push_back(std::move(box));
    }
    return items;
}

std::string WriteDesktopSnapshot(const host::sim::SimHost& host, const std::string& path, std::ostream& out) {
    const std::vector<PictureItem> items = CaptureDesktopPicture(host);
    // Binary mode keeps the line ends as they were generated, where text mode on Windows would
    // turn each into CR LF.
    std::ofstream file(path, std::ios::binary);
    file << DrawDesktopPicture(CanvasOf(items), items);
    // Closing before the test flushes the buffer, so a write that fails only then is reported too.
    // A file that could not be opened is caught by the same test, since the stream stays in its
    // failed state.
    file.close();
    if (!file) {
        return "cannot write " + path;
    }
    out << "wrote " << path << "\n";
    return {};
}
