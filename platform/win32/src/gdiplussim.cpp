/*
 * Answers the simulation's questions about GDI+ icons and live bitmaps by forwarding to the one
 * GdiplusIcons instance.
 */
#include "win32/gdiplussim.h"

#include "gdiplusicons.h"

namespace win32::sim {

std::optional<GdiplusIcon> gdiplusIcon(HICON icon) { return GdiplusIcons::instance().find(icon); }

std::vector<HICON> gdiplusIcons() { return GdiplusIcons::instance().all(); }

std::size_t liveGdiplusBitmaps() { return GdiplusIcons::instance().liveBitmaps(); }

}  // namespace win32::sim
