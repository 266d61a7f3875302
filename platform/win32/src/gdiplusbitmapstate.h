#pragma once

#include <vector>

#include "win32/gdiplussim.h"

namespace Gdiplus {

// What a bitmap holds: its size, the icon it was made from and the texts drawn on it,
// shared by the bitmap and the graphics objects over it.
struct BitmapState {
    Status status = Ok;
    HICON source = nullptr;
    UINT width = 0;
    UINT height = 0;
    std::vector<win32::sim::GdiplusText> texts;
};

}  // namespace Gdiplus
