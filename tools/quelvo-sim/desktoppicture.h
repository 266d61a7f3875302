#pragma once
// The simulated desktop as a picture: a tree of items, each at its rectangle in screen
// pixels, of a kind, with its text. The drawing walks the tree and draws each item by its
// kind alone, so any screen of any window draws the same way.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct PictureRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

struct PictureItem {
    // What it is: "monitor", "workarea", "taskbar", "window" (a window of the desktop),
    // "messagebox", "button", "notificationicon", "tooltip", "taskbarbutton",
    // "overlay", or for an element of a window class library's tree its class
    // ("pushbutton", "edit", "passwordedit", "static", "radiobutton" ...), an area of the
    // hub screen its own ("hubrail", "hubcaption", "hubsearchrow", "hubcontent",
    // "hubstatusarea", "hubstatuspane" ...).
    std::string kind;
    bool element = false;
    unsigned id = 0;  // an element's id (or number), a button's code; 0: none
    PictureRect rect;
    std::string text;   // as the user sees it (a password as bullets)
    std::string hint;   // shown in an empty edit, and as the item's tooltip
    std::string label;  // what a box shows that has no text of its own ("picture 21996")
    bool enabled = true;
    bool checked = false;
    std::vector<PictureItem> children;  // drawn over the item, in order
};

// The SVG document of the items over the canvas, each drawn after (over) the ones
// before it.
std::string DrawDesktopPicture(const PictureRect& canvas, const std::vector<PictureItem>& items);

// The text broken at blanks into lines that fit `width` in the drawing's font (a word
// longer than a line keeps a line of its own); the text's own line breaks stay.
std::string WrapPictureText(std::string_view text, double width);
std::size_t PictureLineCount(std::string_view text);

// The drawing's line height.
inline constexpr double kPictureLineHeight = 15;
