#pragma once
// The description of one message box that the host shows for the plug-in. It is
// passed by value to the host, so host and plug-in share its layout: four texts, two
// flag bytes, the host's kind, button-set and option codes, and four button texts.
// Each text owns its string; a copy copies every string.

#include <cstdint>

#include "com/bstrholder.h"

struct MessageBoxDescriptor {
    com::Bstr title;      // the box's caption
    com::Bstr heading;    // the first, emphasised line
    com::Bstr message;    // the body text
    com::Bstr extraText;  // the empty text in every box of the plug-in
    bool flag = false;
    bool secondFlag = false;
    std::int32_t kind = 0;
    std::int32_t buttons = 0;
    std::int32_t option = 0;
    com::Bstr buttonTexts[4];
};
