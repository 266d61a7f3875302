/*
 * Computes rectangles and picture items for the simulated desktop, with no state kept between
 * calls. Rectangles are in screen pixels, and elements get there through ElementScreenRect, which
 * scales them by their tree's DPI. MessageBoxPicture builds a whole item with children, measuring
 * its text with the same wrapping that the drawing applies later. CanvasOf comes last in that
 * path, since it needs the finished items to find the area they cover.
 */
#include "desktoplayout.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The DPI at which one layout unit is one pixel.
constexpr double kDefaultDpi = 96;
// The message box's own measures.
constexpr double kBoxWidth = 440;
// These heights and widths feed both the box's total height and the places of its parts, so the
// two change together.
constexpr double kBoxTitleHeight = 26;
constexpr double kBoxButtonWidth = 96;
constexpr double kBoxButtonHeight = 28;

// With `over` from 0 to 1920 and a width of 440, left is (1920 - 440) / 2 = 740 and right is 1180.
// Something larger than `over` sticks out equally on both sides.
PictureRect Centred(const PictureRect& over, double width, double height) {
    const double left = (over.left + over.right - width) / 2;
    const double top = (over.top + over.bottom - height) / 2;
    return {left, top, left + width, top + height};
}

}  // namespace

PictureRect ToPictureRect(const RECT& rect) {
    return {static_cast<double>(rect.left), static_cast<double>(rect.top), static_cast<double>(rect.right),
            static_cast<double>(rect.bottom)};
}

PictureItem MakePictureItem(std::string kind, const PictureRect& rect, std::string text) {
    PictureItem item;
    item.kind = std::move(kind);
    item.rect = rect;
    item.text = std::move(text);
    return item;
}

PictureRect ElementScreenRect(const RECT& native, const VEXARECTF& element, int dpi) {
    // Only the element is scaled, as the native rectangle is already in pixels. At 144 DPI the
    // scale is 1.5, so an element at 20 in a window at 100 starts at 100 + 30 = 130.
    const double scale = (dpi > 0 ? dpi : kDefaultDpi) / kDefaultDpi;
    return {native.left + element.left * scale, native.top + element.top * scale,
            native.left + element.right * scale, native.top + element.bottom * scale};
}

std::optional<PictureRect> ClippedTo(const PictureRect& rect, const PictureRect& within) {
    const PictureRect clipped{std::max(rect.left, within.left), std::max(rect.top, within.top),
                              std::min(rect.right, within.right), std::min(rect.bottom, within.bottom)};
    // Rectangles apart from each other give a negative size here, and those that only touch give
    // 0; both count as no overlap.
    if (clipped.width() <= 0 || clipped.height() <= 0) {
        return std::nullopt;
    }
    return clipped;
}

PictureRect TaskbarStrip(const win32::sim::Monitor& monitor) {
    const RECT& m = monitor.rect;
    const RECT& w = monitor.work;
    // The gaps below, above, left and right of the work area, in this order. On a tie max_element
    // keeps the first, so the bottom wins.
    const PictureRect gaps[] = {
        {static_cast<double>(m.left), static_cast<double>(w.bottom), static_cast<double>(m.right),
         static_cast<double>(m.bottom)},
        {static_cast<double>(m.left), static_cast<double>(m.top), static_cast<double>(m.right),
         static_cast<double>(w.top)},
        {static_cast<double>(m.left), static_cast<double>(m.top), static_cast<double>(w.left),
         static_cast<double>(m.bottom)},
        {static_cast<double>(w.right), static_cast<double>(m.top), static_cast<double>(m.right),
         static_cast<double>(m.bottom)},
    };
    const auto area = [](const PictureRect& rect) {
        // Each side is held at 0 on its own, because two negative sides would multiply to a
        // positive area.
        return std::max(rect.width(), 0.0) * std::max(rect.height(), 0.0);
    };
    const PictureRect* widest =
        std::max_element(std::begin(gaps), std::end(gaps),
                         [&](const PictureRect& a, const PictureRect& b) { return area(a) < area(b); });
    // On a 1920 by 1080 monitor whose work area ends at 1040, the bottom gap has 1920 * 40 = 76800
    // and wins. Without any gap, the strip below is laid over the work area.
    if (area(*widest) > 0) {
        return *widest;
    }
    return {static_cast<double>(m.left), m.bottom - kTaskbarHeight, static_cast<double>(m.right),
            static_cast<double>(m.bottom)};
}

PictureItem MessageBoxPicture(const std::string& title, const std::string& heading,
                              const std::string& message, const std::vector<MessageBoxButtonText>& buttons,
                              const PictureRect& over) {
    // 440 - 16 = 424, which is also the width of the text items made below. The drawing wraps to
    // that width, so the lines counted here are the lines drawn.
    const double textWidth = kBoxWidth - 2 * kPictureMargin;
    const auto linesOf = [&](const std::string& text) {
        // PictureLineCount gives 1 even for an empty text, so a missing heading or message has to
        // be made 0 here.
        return text.empty() ? 0.0 : static_cast<double>(PictureLineCount(WrapPictureText(text, textWidth)));
    };
    const double headingHeight = linesOf(heading) * kPictureLineHeight;
    const double messageHeight = linesOf(message) * kPictureLineHeight;
    // Four margins separate the parts and the lower edge; the fifth widens the space above the
    // buttons. The margins are counted even when a text is missing.
    const double height =
        kBoxTitleHeight + headingHeight + messageHeight + kBoxButtonHeight + 5 * kPictureMargin;
    PictureItem box = MakePictureItem("messagebox", Centred(over, kBoxWidth, height), title);
    const PictureRect& r = box.rect;
    double top = r.top + kBoxTitleHeight + kPictureMargin;
    for (const auto& [text, textHeight] :
         {std::pair{heading, headingHeight}, std::pair{message, messageHeight}}) {
        if (!text.empty()) {
            box.children.push_back(MakePictureItem(
                "static", {r.left + kPictureMargin, top, r.right - kPictureMargin, top + textHeight}, text));
            top += textHeight + kPictureMargin;
        }
    }
    const double count = static_cast<double>(buttons.size());
    // Finds the left edge of the first button so that the row ends one margin from the right. Two
    // buttons need 8 + 2 * 96 + 8 = 208, so they start at right - 208 and right - 104. The max
    // keeps an empty row from counting -1 gaps.
    double left =
        r.right - kPictureMargin - count * kBoxButtonWidth - std::max(count - 1, 0.0) * kPictureMargin;
    for (const MessageBoxButtonText& button : buttons) {
        PictureItem item = MakePictureItem("button",
                                           {left, r.bottom - kPictureMargin - kBoxButtonHeight,
                                            left + kBoxButtonWidth, r.bottom - kPictureMargin},
                                           button.text);
        // The button's code becomes the item's id, which the drawing writes out as data-id unless
        // it is 0.
        item.id = static_cast<unsigned>(button.code);
        box.children.push_back(std::move(item));
        left += kBoxButtonWidth + kPictureMargin;
    }
    return box;
}

// Several numbers may share one area, as 20147 and 22376 both give the status area.
std::optional<HubScreenArea> HubScreenAreaOf(UINT elementNumber) {
    switch (elementNumber) {
        case 20115:
            return HubScreenArea{"hubscreen", ""};
        case 20821:
            return HubScreenArea{"hubrail", "tab rail"};
        case 22343:
        case 22347:
            return HubScreenArea{"hubcaption", "caption"};
        case 22338:
            return HubScreenArea{"hubpane", "left pane"};
        case 22346:
            return HubScreenArea{"hubpane", "right panel"};
        case 21910:
            return HubScreenArea{"hubsearchrow", "search row"};
        case 20154:
            return HubScreenArea{"hubcontent", "content"};
        case 20147:
        case 22376:
            return HubScreenArea{"hubstatusarea", "status area"};
        case 20252:
        case 20824:
            return HubScreenArea{"hubstatuspane", "status pane"};
        default:
            return std::nullopt;
    }
}

PictureRect CanvasOf(const std::vector<PictureItem>& items) {
    if (items.empty()) {
        return {};
    }
    // Starting from the first item, not from an empty rectangle, keeps the point 0, 0 out of the
    // canvas unless an item covers it. Items from 0 to 1920 and from -1280 to 0 give -1280 to
    // 1920. Children are not looked at.
    PictureRect canvas = items.front().rect;
    for (const PictureItem& item : items) {
        canvas = {std::min(canvas.left, item.rect.left), std::min(canvas.top, item.rect.top),
                  std::max(canvas.right, item.rect.right), std::max(canvas.bottom, item.rect.bottom)};
    }
    return canvas;
}
