#pragma once
// Simulation controls of GDI (win32/gdi.h): what a bitmap holds and which objects are
// alive. Used by tests and the simulated client, never by the plug-in.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "win32/types.h"

namespace win32::sim {

// A text drawn into a bitmap, as DrawTextW drew it.
struct GdiText {
    std::wstring text;
    RECT rect;
    UINT format = 0;
    COLORREF color = 0;
    int backgroundMode = 0;
    std::wstring face;  // the font's; "System" for the system font
    LONG height = 0;
    LONG weight = 0;
};

// A blend onto a bitmap, as AlphaBlend made it.
struct GdiBlend {
    RECT destination;
    int sourceWidth = 0;
    int sourceHeight = 0;
    BYTE constantAlpha = 0;
    BYTE alphaFormat = 0;
};

struct BitmapSnapshot {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;  // 0xAARRGGBB, top row first
    std::vector<GdiText> texts;
    std::vector<GdiBlend> blends;
    bool selected = false;  // a device context holds it now
};
// A live bitmap of win32/gdi.h; nothing for any other handle.
std::optional<BitmapSnapshot> bitmap(HBITMAP handle);

// The device contexts, bitmaps and fonts of win32/gdi.h alive now.
struct GdiObjectCounts {
    std::size_t deviceContexts = 0;
    std::size_t bitmaps = 0;
    std::size_t fonts = 0;
};
GdiObjectCounts liveGdiObjects();

}  // namespace win32::sim
