#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "win32/types.h"

namespace OQ {

// The text of string `id` in a string-set document:
//
//   <strings>
//     <string id="113">%s encountered errors on startup.</string>
//   </strings>
//
// The id is a decimal number; the text is the element's whole content as UTF-8, blanks
// and line breaks kept. Elements of other names, and string elements whose id is no
// number, are passed over; of two elements with one id the first counts. A document
// that is no well-formed XML, or whose root is not <strings>, holds no texts.
std::optional<std::string> FindInStringSet(std::string_view document, UINT id);

}  // namespace OQ
