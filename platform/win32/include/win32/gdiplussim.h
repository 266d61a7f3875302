#pragma once
// Simulation controls of GDI+ (win32/gdiplus.h): what was drawn on the icons that
// GDI+ made, and how many bitmaps are alive. Used by tests and by the simulated client,
// never by the plug-in. win32::sim::reset() forgets the icons.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "win32/gdiplus.h"

namespace win32::sim {

// One text drawn onto a bitmap.
struct GdiplusText {
    std::wstring text;
    std::wstring fontFamily;
    Gdiplus::REAL fontSize = 0;
    INT fontStyle = Gdiplus::FontStyleRegular;
    Gdiplus::Unit fontUnit = Gdiplus::UnitPoint;
    Gdiplus::ARGB color = 0;
    Gdiplus::RectF layout;
    Gdiplus::StringAlignment alignment = Gdiplus::StringAlignmentNear;
    Gdiplus::StringAlignment lineAlignment = Gdiplus::StringAlignmentNear;
};

// An icon that Bitmap::GetHICON made: the icon the bitmap was made from, its size and
// the texts drawn onto it, in drawing order.
struct GdiplusIcon {
    HICON source = nullptr;
    UINT width = 0;
    UINT height = 0;
    std::vector<GdiplusText> texts;
};

// The drawing of an icon that GDI+ made, also after DestroyIcon; nothing for any other
// handle.
std::optional<GdiplusIcon> gdiplusIcon(HICON icon);
// Every icon that GDI+ made since the last reset, in order.
std::vector<HICON> gdiplusIcons();
// The bitmaps that exist now (made and not yet deleted).
std::size_t liveGdiplusBitmaps();

}  // namespace win32::sim
