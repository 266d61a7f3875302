#pragma once
// The library's layout resource format, our own XML:
//
//   <layout>
//     <template number="20001" class="manage" rect="0,0,380,635" text="Quelvo">
//       <element number="22322" id="22331" class="pushbutton" rect="300,0,330,30"
//                hint="Settings">
//         <element number="22351" class="static" rect="300,0,330,30" visible="false"
//                  acctext="Expanded"/>
//       </element>
//     </template>
//   </layout>
//
// <layout> holds <template> elements, and each template or element holds <element>s.
// Beside the templates <layout> may hold <picture> elements (src/layoutpictures.h).
// Attributes: number (required; the element number, a decimal number above 0, unique in
// the whole layout), id (the id attribute, a decimal number above 0), class (default
// "window"), rect ("left,top,right,bottom" in the template's coordinates at 96 dpi:
// decimal numbers, a minus sign and a fraction allowed, blanks around each; default all
// 0; right not left of left, bottom not above top), visible ("true", the default, or "false"), text, hint and
// acctext (UTF-8 texts, default empty).
//
// The layout is the library's own build input: anything else (another root, another
// element name, an unknown attribute, a value out of these rules, a document that is
// no well-formed XML) makes the whole resource invalid, so that a mistake shows at once.

#include <optional>
#include <string_view>

#include "layoutelement.h"

namespace OQ {

// The templates of the resource, or nothing when it is no valid layout.
std::optional<Layout> ParseLayout(std::string_view document);

}  // namespace OQ
