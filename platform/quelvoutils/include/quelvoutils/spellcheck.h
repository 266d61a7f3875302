#pragma once
// Language helpers of the client's spell checking.

#include "win32/types.h"

namespace quelvoutils {

class SpellCheck {
public:
    SpellCheck() = delete;

    // Whether the language (a 16-bit language id: the primary language in the low ten
    // bits, the sub-language above) is written right to left: Arabic, Hebrew, Persian,
    // Urdu, Sindhi, Syriac, Pashto, Divehi, Uyghur and Dari.
    static bool isRtlLanguage(WORD languageId);
};

}  // namespace quelvoutils
