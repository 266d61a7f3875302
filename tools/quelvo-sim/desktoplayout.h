#pragma once
// Where the picture of the simulated desktop places what the desktop itself draws: the
// elements of a window's tree on the screen, the task bar on its monitor and the host's
// message boxes. Pure functions over values.

#include <optional>
#include <string>
#include <vector>

#include "desktoppicture.h"
#include "oq/vexaapi.h"
#include "win32/sim.h"

inline constexpr double kPictureMargin = 8;
inline constexpr double kTaskbarHeight = 40;

PictureRect ToPictureRect(const RECT& rect);
PictureItem MakePictureItem(std::string kind, const PictureRect& rect, std::string text = {});

// An element's rectangle on the screen: its rectangle in the client coordinates of the
// native window that hosts it (96-dpi units), at the tree's DPI (0: 96), moved by the
// native window's position.
PictureRect ElementScreenRect(const RECT& native, const VEXARECTF& element, int dpi);

// The part of `rect` inside `within`; nothing when they do not overlap. A window shows
// nothing of its elements outside it.
std::optional<PictureRect> ClippedTo(const PictureRect& rect, const PictureRect& within);

// Where the task bar stands on a monitor: the largest part outside its work area; the
// bottom kTaskbarHeight pixels when the work area is all of it.
PictureRect TaskbarStrip(const win32::sim::Monitor& monitor);

struct MessageBoxButtonText {
    int code = 0;
    std::string text;
};
// A message box with its title, heading and message, and its buttons in a row at its
// bottom right, centred over `over`.
PictureItem MessageBoxPicture(const std::string& title, const std::string& heading,
                              const std::string& message, const std::vector<MessageBoxButtonText>& buttons,
                              const PictureRect& over);

// The rectangle that holds every item.
PictureRect CanvasOf(const std::vector<PictureItem>& items);

// The areas of the hub screen that the picture names: an element's kind ("hubrail",
// "hubcaption", "hubpane", "hubsearchrow", "hubcontent", "hubstatusarea",
// "hubstatuspane", "hubscreen" for the whole) and its name, by the element's number in
// the library's layout; nothing for any other element.
struct HubScreenArea {
    std::string kind;
    std::string name;
};
std::optional<HubScreenArea> HubScreenAreaOf(UINT elementNumber);
