#include "quelvoutils/spellcheck.h"

#include <algorithm>
#include <array>

namespace quelvoutils {
namespace {

// The primary language ids of the languages written right to left.
constexpr std::array<WORD, 10> kRightToLeft = {
    0x01,  // Arabic
    0x0D,  // Hebrew
    0x20,  // Urdu
    0x29,  // Persian
    0x59,  // Sindhi
    0x5A,  // Syriac
    0x63,  // Pashto
    0x65,  // Divehi
    0x80,  // Uyghur
    0x8C,  // Dari
};

}  // namespace

bool SpellCheck::isRtlLanguage(WORD languageId) {
    const WORD primary = languageId & 0x3FF;
    return std::find(kRightToLeft.begin(), kRightToLeft.end(), primary) != kRightToLeft.end();
}

}  // namespace quelvoutils
