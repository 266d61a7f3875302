#pragma once
// Fonts for the window class library's elements.

#include <memory>
#include <string>

#include "oq/gxfont.h"

namespace pluginutils {

class FontUtils {
public:
    FontUtils() = delete;

    // A font of that face, size (points at 96 dpi) and style, for VEXAM_SETFONT; the
    // caller frees it once the element has taken it.
    static std::unique_ptr<OQ::GXFont> createGXFont(const std::wstring& face, int size, bool bold,
                                                    bool italic, bool underline);
};

}  // namespace pluginutils
