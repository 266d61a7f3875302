#pragma once
// The library's skin resource format, our own XML: one empty element that names the
// skin,
//
//   <skin name="Dark"/>
//
// Nothing is painted on the simulated desktop, so a skin carries no colours or
// pictures; loading it makes it the module's current skin. Read strictly, as the
// layout is: another root, another attribute, a child element, an empty or missing
// name or a document that is no well-formed XML make the resource invalid.

#include <optional>
#include <string>
#include <string_view>

namespace OQ {

// The skin's name, or nothing when the document is no valid skin.
std::optional<std::wstring> ParseSkin(std::string_view document);

}  // namespace OQ
