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
    // Left, top, right and bottom layout margins.
    std::array<float, 4> margins{};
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
