#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "win32/types.h"

namespace OQ {

// One text of a string set, in the two forms the localisation helper hands out.
struct StringSetText {
    std::string narrow;  // UTF-8, as the set holds it
    std::wstring wide;
    // Whether the text holds a percent sign: only such a text has an escape to decode or
    // a placeholder to fill, so the others are given as they are without a scan.
    bool holdsPercent = false;
};

// The texts of one string-set document, parsed once:
//
//   <strings>
//     <string id="113">%s encountered errors on startup.</string>
//   </strings>
//
// The id is a decimal number; the text is the element's whole content as UTF-8, blanks
// and line breaks kept. Elements of other names, and string elements whose id is no
// number, are passed over; of two elements with one id the first counts. A document
// that is no well-formed XML, or whose root is not <strings>, holds no texts.
class StringSet {
public:
    explicit StringSet(std::string_view document);

    // The text of string `id`, or null when the set holds none.
    const StringSetText* find(UINT id) const;

private:
    std::unordered_map<UINT, StringSetText> m_texts;
};

}  // namespace OQ
