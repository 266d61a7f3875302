/*
 * Returns one fixed Style, the same five values each time.
 */
#include "pluginutils/menu_v2/style.h"

namespace menu_v2 {

Style PresencePluginItem_style() { return Style{0x00FFFFFF, 0x00242424, 0x00F5E9DE, 0x00242424, 0x00E0E0E0}; }

}  // namespace menu_v2
