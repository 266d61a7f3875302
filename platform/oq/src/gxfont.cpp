/*
 * Writes a font as "Face:Size", followed by ":bold", ":italic" and ":underline" in that order for
 * the styles that are set.
 */
#include "oq/gxfont.h"

namespace OQ {

std::wstring FontText(const GXFont& font) {
    std::wstring text = font.face + L":" + std::to_wstring(font.size);
    if (font.bold) {
        text += L":bold";
    }
    if (font.italic) {
        text += L":italic";
    }
    if (font.underline) {
        text += L":underline";
    }
    return text;
}

}  // namespace OQ
