#pragma once
// The pictures of a layout resource: <picture number="21996" file="Presence_SVG_Icon_Available.svg"/>
// elements beside the templates, directly under <layout>. Both attributes are required
// (a decimal number above 0, unique among the pictures, and a file name that is not
// empty); `size` ("20,16", width and height at 96 dpi) is optional, 0 by 0 without it;
// a picture has no other attributes and no children.

#include <libxml/tree.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "win32/types.h"

namespace OQ {

struct LayoutPicture {
    UINT number = 0;
    std::wstring file;
    SIZE size{0, 0};
};

// The picture that the element describes; nothing when it breaks the rules above.
std::optional<LayoutPicture> ParseLayoutPicture(const xmlNode* node);

// The resource's pictures by number; nothing when the resource is no valid layout.
std::optional<std::map<UINT, LayoutPicture>> ParseLayoutPictures(std::string_view document);

}  // namespace OQ
