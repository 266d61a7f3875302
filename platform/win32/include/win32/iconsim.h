#pragma once
// Simulation controls of the icons: icon groups of any module (the host's presence
// icons, say), and the icons and bitmaps alive now. Used by tests and the simulated
// client, never by the plug-in.

#include <cstddef>
#include <optional>
#include <vector>

#include "win32/types.h"

namespace win32::sim {

// Gives the module the icon group of that number, holding square images of the sizes
// (pixels), as if it were one of its resources. It is found before the module's own
// resources; declaring it again replaces its sizes.
void addModuleIcon(HMODULE module, UINT resourceId, std::vector<int> sizes);

// An icon that LoadImageW or GDI+ (Bitmap::GetHICON) made and DestroyIcon has not
// destroyed.
struct IconSnapshot {
    HICON handle = nullptr;
    HMODULE module = nullptr;  // null, with resource 0, for an icon that GDI+ made
    UINT resourceId = 0;
    int width = 0;
    int height = 0;
};
std::optional<IconSnapshot> icon(HICON handle);
// Every live icon, in the order they were made.
std::vector<IconSnapshot> liveIcons();
// The bitmaps of GetIconInfo that DeleteObject has not deleted.
std::size_t liveBitmaps();

}  // namespace win32::sim
