/*
 * Draws a tree of picture items as one SVG text. DrawDesktopPicture opens the writer, puts in the
 * style sheet and the background, and hands each item to DrawItem, which draws its shape, its text
 * and then its children. LookOf chooses the geometry for a kind, while the colours come from
 * kStyle through the class names that GroupClass writes, so a new kind needs an entry in both to
 * get a look of its own. WrapPictureText and PictureLineCount are also for callers that must know
 * a text's height before it is drawn.
 */
#include "desktoppicture.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "svgwriter.h"

namespace {

// This has to agree with the font size of 12px in kStyle, since the baselines are computed from
// it. Kinds with a smaller font in kStyle are still placed by this size.
constexpr double kFontSize = 12;
// What a character of the sans-serif font takes on average, for breaking lines.
constexpr double kCharacterWidth = 6.6;
// The space between an item's edge and its text; WrapPictureText takes it off on both sides.
constexpr double kPadding = 4;
constexpr double kCaptionHeight = 22;
constexpr double kMarkerRadius = 5;
// How far below the middle of a line its baseline stands, in the font's size.
constexpr double kCentralBaseline = 0.35;

// How the drawing looks; the kinds and states are the groups' classes.
constexpr std::string_view kStyle =
    "text{font-family:sans-serif;font-size:12px;fill:#1b1b1b}"
    "rect{stroke-width:1}"
    ".canvas{fill:#0e1f30}"
    ".monitor>rect{fill:#24415e;stroke:#8aa4bd}"
    ".monitor>text{fill:#e8eef4}"
    ".workarea>rect{fill:#2f5a82;stroke:#a9c4de;stroke-dasharray:6 4}"
    ".taskbar>rect{fill:#1a1a1a}"
    ".window>rect.body{fill:#fafafa;stroke:#3c3c3c}"
    ".window>rect.caption{fill:#dfe6ee}"
    ".window>text{font-weight:bold}"
    ".messagebox>rect{fill:#ffffff;stroke:#1f1f1f;stroke-width:2}"
    ".messagebox>rect.caption{fill:#dfe6ee}"
    ".pushbutton>rect,.button>rect{fill:#e6e6e6;stroke:#8c8c8c}"
    ".edit>rect,.passwordedit>rect{fill:#ffffff;stroke:#7a7a7a}"
    ".static>rect,.window.element>rect{fill:none;stroke:none}"
    ".radiobutton>rect,.checkbox>rect{fill:none;stroke:none}"
    ".radiobutton>circle,.checkbox>circle{fill:#ffffff;stroke:#5a5a5a}"
    ".checked>circle{fill:#2b6cb0}"
    ".picture>rect{fill:#f1f1f1;stroke:#9a9a9a;stroke-dasharray:3 2}"
    ".picture>text{fill:#6a6a6a;font-size:10px}"
    ".notificationicon>rect{fill:#3d7ab8;stroke:#cfe1f2}"
    ".notificationicon>text{fill:#ffffff;font-size:9px}"
    ".tooltip>rect{fill:#ffffe1;stroke:#767676}"
    ".taskbarbutton>rect{fill:#333a42;stroke:#6d8aa8}"
    ".taskbarbutton>text,.taskbar>text{fill:#f2f2f2}"
    ".overlay>circle{fill:#c62828}"
    ".overlay>text{fill:#ffffff;font-size:10px;font-weight:bold}"
    ".hubscreen>rect{fill:none;stroke:none}"
    ".hubrail>rect{fill:#171b1c;stroke:none}"
    ".hubrail>text{fill:#b4b6b8;font-size:10px}"
    ".hubpane>rect{fill:#f2f4f6;stroke:#d0d4d8}"
    ".hubcaption>rect{fill:#e6eaee;stroke:none}"
    ".hubsearchrow>rect{fill:#ffffff;stroke:#ecebeb}"
    ".hubcontent>rect{fill:#ffffff;stroke:#ecebeb}"
    ".hubstatusarea>rect{fill:#eef1f4;stroke:#c8cdd2}"
    ".hubstatuspane>rect{fill:#dde7f2;stroke:#8aa4bd}"
    ".hubpane>text,.hubcaption>text,.hubsearchrow>text,.hubcontent>text,.hubstatusarea>text,"
    ".hubstatuspane>text{fill:#8a8a8a;font-size:10px}"
    ".other>rect{fill:none;stroke:#b0b0b0}"
    ".hint{fill:#8a8a8a;font-style:italic}"
    ".disabled>text{fill:#a3a3a3}"
    ".disabled>rect{stroke:#c8c8c8}";

// Where the text goes. Caption and Marker also make DrawShape add something: a title band, or a
// round mark at the left.
enum class Placement { Centred, LeftMiddle, Caption, Marker, TopLeft };
enum class Shape { Box, Circle };

// How one kind is drawn, apart from its colours. `kind` only views its text, so a Look made from
// an item must not outlive that item.
struct Look {
    std::string_view kind;
    Placement placement;
    bool wraps = false;        // its text is broken into lines that fit
    bool placeholder = false;  // its hint shows while it has no text
    Shape shape = Shape::Box;
};

// Each kind's place for its text; any other kind is drawn as a plain box with its text.
constexpr Look kLooks[] = {
    {"monitor", Placement::TopLeft},
    {"workarea", Placement::TopLeft},
    {"taskbar", Placement::LeftMiddle},
    {"window", Placement::Caption},
    {"messagebox", Placement::Caption},
    {"button", Placement::Centred},
    {"pushbutton", Placement::Centred},
    {"edit", Placement::LeftMiddle, false, true},
    {"passwordedit", Placement::LeftMiddle, false, true},
    {"static", Placement::LeftMiddle, true},
    {"radiobutton", Placement::Marker},
    {"checkbox", Placement::Marker},
    {"notificationicon", Placement::Centred},
    {"tooltip", Placement::LeftMiddle, true},
    {"taskbarbutton", Placement::LeftMiddle},
    {"overlay", Placement::Centred, false, false, Shape::Circle},
    {"hubscreen", Placement::TopLeft},
    {"hubrail", Placement::TopLeft},
    {"hubpane", Placement::TopLeft},
    {"hubcaption", Placement::TopLeft},
    {"hubsearchrow", Placement::TopLeft},
    {"hubcontent", Placement::TopLeft},
    {"hubstatusarea", Placement::TopLeft},
    {"hubstatuspane", Placement::LeftMiddle},
};

std::optional<Look> LookOf(const PictureItem& item) {
    // An element that holds others shows only what it has of its own.
    if (item.element && item.kind == "window") {
        // Without this case an inner window would match the table's "window" and get a title band
        // like a top-level one. Its text goes to the top left, where it leaves more room for the
        // elements inside.
        return Look{"window", Placement::TopLeft, true};
    }
    for (const Look& look : kLooks) {
        if (look.kind == item.kind) {
            return look;
        }
    }
    return std::nullopt;
}

// The characters of a UTF-8 text: the bytes that do not continue one.
std::size_t CharacterCount(std::string_view text) {
    // The bytes that continue a character have the form 10xxxxxx, which the mask 0xC0 reduces to
    // 0x80. An "é" is the bytes C3 A9; A9 is skipped, so it counts once.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string GroupClass(const PictureItem& item, bool known) {
    // An unknown kind gets "other" in front, which gives it the plain outline of kStyle's .other
    // rule and still shows the kind's own name.
    std::string names = known ? item.kind : "other " + item.kind;
    // The same condition makes DrawText show the label, so the picture style and the label appear
    // together.
    if (!item.label.empty() && item.text.empty()) {
        names += " picture";
    }
    // Each state is added with a leading blank, so a ticked check box inside a window gives
    // "checkbox element checked".
    names += item.element ? " element" : "";
    names += item.enabled ? "" : " disabled";
    names += item.checked ? " checked" : "";
    return names;
}

SvgAttributes GroupAttributes(const PictureItem& item, bool known) {
    SvgAttributes attributes = {{"class", GroupClass(item, known)}, {"data-kind", item.kind}};
    // An id of 0 means that the item has none, so no data-id is written for it.
    if (item.id != 0) {
        attributes.push_back({"data-id", std::to_string(item.id)});
    }
    return attributes;
}

void DrawShape(SvgWriter& svg, const PictureItem& item, const Look& look) {
    const PictureRect& r = item.rect;
    if (look.shape == Shape::Circle) {
        // The circle is centred and takes half the shorter side as its radius, so it stays inside
        // a rectangle that is not square.
        svg.circle((r.left + r.right) / 2, (r.top + r.bottom) / 2, std::min(r.width(), r.height()) / 2);
        return;
    }
    // The classes "body" and "caption" let kStyle colour the two rectangles of a window
    // differently.
    svg.rect(r.left, r.top, r.width(), r.height(), {{"class", "body"}});
    // A window without a title gets no band. The min below keeps the band inside a window lower
    // than kCaptionHeight.
    if (look.placement == Placement::Caption && !item.text.empty()) {
        svg.rect(r.left, r.top, r.width(), std::min(kCaptionHeight, r.height()), {{"class", "caption"}});
    }
    if (look.placement == Placement::Marker) {
        // The mark reaches from 4 to 14 pixels right of the item's edge; DrawText starts the text
        // at 18, one padding after it.
        svg.circle(r.left + kPadding + kMarkerRadius, (r.top + r.bottom) / 2, kMarkerRadius);
    }
}

// The item's text (an empty edit's hint, a picture's label) at its kind's place; the
// baselines are placed so that the lines stand where the kind puts them.
void DrawText(SvgWriter& svg, const PictureItem& item, const Look& look) {
    // The item's own text comes first, then its label, and then the hint, which needs a kind with
    // `placeholder`. A hint that is not shown here still reaches the SVG as the group's title.
    const bool labelled = item.text.empty() && !item.label.empty();
    const bool hinted = item.text.empty() && !labelled && look.placeholder && !item.hint.empty();
    const std::string& shown = labelled ? item.label : hinted ? item.hint : item.text;
    if (shown.empty()) {
        return;
    }
    const PictureRect& r = item.rect;
    // A label is never wrapped, whatever the kind. The full width is passed because
    // WrapPictureText takes off the padding itself.
    const std::string text = look.wraps && !labelled ? WrapPictureText(shown, r.width()) : shown;
    const double lines = static_cast<double>(PictureLineCount(text));
    const double centring = kFontSize * kCentralBaseline;
    SvgAttributes attributes;
    if (hinted) {
        attributes.push_back({"class", "hint"});
    }
    double x = r.left + kPadding;
    // The baseline of the first line. Each further line moves it up by half a line height, so the
    // block as a whole stays centred. For one line in an item from 0 to 28 it is 14 + 12 * 0.35 =
    // 18.2.
    double y = (r.top + r.bottom) / 2 - (lines - 1) * kPictureLineHeight / 2 + centring;
    // A label is centred even where the kind would put a text elsewhere, as it stands for the
    // whole picture.
    switch (labelled ? Placement::Centred : look.placement) {
        case Placement::Centred:
            attributes.push_back({"text-anchor", "middle"});
            x = (r.left + r.right) / 2;
            break;
        case Placement::Caption:
            // Centres the title in the band and not in the window: with the full band the baseline
            // is 11 + 4.2 = 15.2 below the top.
            y = r.top + std::min(kCaptionHeight, r.height()) / 2 + centring;
            break;
        case Placement::Marker:
            x += 2 * kMarkerRadius + kPadding;
            break;
        case Placement::TopLeft:
            // An SVG text is placed by its baseline, so the font size is added to bring the
            // letters below the edge.
            y = r.top + kPadding + kFontSize;
            break;
        case Placement::LeftMiddle:
            break;
    }
    svg.text(x, y, text, attributes);
}

void DrawItem(SvgWriter& svg, const PictureItem& item) {
    const std::optional<Look> look = LookOf(item);
    // An unknown kind falls back to a box with its text at the left, so that nothing in the tree
    // goes undrawn.
    const Look drawn = look.value_or(Look{item.kind, Placement::LeftMiddle});
    // The group stays open until the children are drawn, so the SVG nests like the items. Most
    // rules in kStyle use ">", which keeps a parent's look from reaching the shapes of the groups
    // inside it.
    svg.beginGroup(GroupAttributes(item, look.has_value()));
    if (!item.hint.empty()) {
        svg.title(item.hint);
    }
    DrawShape(svg, item, drawn);
    DrawText(svg, item, drawn);
    // SVG paints in document order, so children must follow the parent's shape or its fill would
    // cover them. Their rectangles are used as they are, not relative to the parent.
    for (const PictureItem& child : item.children) {
        DrawItem(svg, child);
    }
    svg.endGroup();
}

}  // namespace

std::string WrapPictureText(std::string_view text, double width) {
    // At a width of 424 this is 416 / 6.6, so 63 characters. The lower limit of 1 matters for
    // narrow items, where the width less the padding can be negative and must not be cast to an
    // unsigned type.
    const auto perLine = static_cast<std::size_t>(std::max(1.0, (width - 2 * kPadding) / kCharacterWidth));
    std::string wrapped;
    std::size_t lineLength = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(" \n"), text.size());
        const std::string_view word = text.substr(0, end);
        const std::size_t wordLength = CharacterCount(word);
        // The 1 is the blank before the word. With 10 characters a line, "left pane open" keeps
        // "left pane" at 9 and breaks before "open", as 9 + 1 + 4 is 14. A word longer than a line
        // is not split and runs over.
        if (lineLength > 0 && lineLength + 1 + wordLength > perLine) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += wordLength;
        // Line breaks already in the text are kept, and the count starts again so that the next
        // word gets no blank in front.
        const bool breaks = end < text.size() && text[end] == '\n';
        if (breaks) {
            wrapped += '\n';
            lineLength = 0;
        }
        // Removes the word and the one separator after it; the min covers the last word, which has
        // none.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return wrapped;
}

std::size_t PictureLineCount(std::string_view text) {
    // An empty text counts as one line, and a break at the end adds a line of its own.
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

std::string DrawDesktopPicture(const PictureRect& canvas, const std::vector<PictureItem>& items) {
    SvgWriter svg(canvas.left, canvas.top, canvas.width(), canvas.height());
    svg.style(kStyle);
    // The background must come before the items, or it would cover them. Its corner is the
    // canvas's own, which may be negative, so items keep their screen coordinates.
    svg.rect(canvas.left, canvas.top, canvas.width(), canvas.height(), {{"class", "canvas"}});
    // Later items are painted over earlier ones, so the caller's order decides what lies on top.
    for (const PictureItem& item : items) {
        DrawItem(svg, item);
    }
    return svg.finish();
}
