/*
 * Packs theme and index into an opaque value: theme 2, index 5 gives 0xFF020005.
 */
#include "oq/skincolorutils.h"

std::uint32_t SkinColorUtils::GetThemeSkinColor(int colorIndex) {
    return 0xFF000000u | (static_cast<std::uint32_t>(GetCurrentTheme()) << 16) |
           (static_cast<std::uint32_t>(colorIndex) & 0xFFFFu);
}
