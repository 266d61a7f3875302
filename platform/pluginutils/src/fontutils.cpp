/*
 * Packs the values unchanged into a font that the caller owns; face and size are not checked.
 */
#include "pluginutils/fontutils.h"

namespace pluginutils {

std::unique_ptr<OQ::GXFont> FontUtils::createGXFont(const std::wstring& face, int size, bool bold,
                                                    bool italic, bool underline) {
    return std::make_unique<OQ::GXFont>(OQ::GXFont{face, size, bold, italic, underline});
}

}  // namespace pluginutils
