#pragma once
// The library's window layout as values: templates, each a tree of elements.

#include <array>
#include <string>
#include <vector>

#include "oq/vexaapi.h"

namespace OQ {

struct LayoutElement {
    // The element number: the element's object id, unique in the layout.
    UINT number = 0;
    // The id attribute (0: none). Controls report it as their id; a look-up by id finds
    // an element by either.
    UINT id = 0;
    std::wstring className;
    // In the template's coordinates (those of the template's own rectangle), at 96 dpi.
    VEXARECTF rect;
    bool visible = true;
    bool enabled = true;
    // Left, top, right and bottom layout margins, and the paddings inside the element.
    std::array<float, 4> margins{};
    std::array<float, 4> padding{};
    // How the element is laid out in its parent ("#41" in the layout: 0x41); 0 when the
    // layout gives none.
    UINT layoutCode = 0;
    // The font as the layout names it ("Segoe UI:13"); empty for the parent's.
    std::wstring font;
    // The background picture and a button's fore picture with its size (0: none).
    UINT background = 0;
    UINT forePicture = 0;
    SIZE forePictureSize{0, 0};
    // The element has a native window of its own, which the host can fill.
    bool native = false;
    std::wstring text;
    std::wstring hint;
    std::wstring accText;
    std::vector<LayoutElement> children;
};

// The templates of a layout resource, in the resource's order.
using Layout = std::vector<LayoutElement>;

// The template or element of that number, or null.
const LayoutElement* FindLayoutElement(const Layout& layout, UINT number);

}  // namespace OQ
