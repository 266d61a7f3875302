#pragma once
// A font of the library's drawing: its face, its size in points at 96 dpi and its
// style. Elements take a copy of it (VEXAM_SETFONT, oq/vexamessages.h); nothing is drawn
// with it on the simulated desktop.

#include <string>

namespace OQ {

struct GXFont {
    std::wstring face;
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// "Segoe UI:13" and, when set, ":bold", ":italic" and ":underline": the form in which
// the layout names a font and the simulation shows it.
std::wstring FontText(const GXFont& font);

}  // namespace OQ
