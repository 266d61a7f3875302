/*
 * Holds the table that HubWindowShortcuts walks to register its keys, and the rule that turns a
 * tab action into a tab position. The action numbers tie the two together, so renumbering a tab
 * row means changing both.
 */
#include "hubwindow/keys/hubshortcutkeys.h"

#include "pluginutils/shortcutkeyslistener.h"

using pluginutils::ShortcutKeysListener;

namespace {

constexpr int kAltKey = ShortcutKeysListener::kKey | ShortcutKeysListener::kAlt;          // 17
constexpr int kKeyAlone = ShortcutKeysListener::kKey;                                     // 1
constexpr int kControlKey = ShortcutKeysListener::kKey | ShortcutKeysListener::kControl;  // 9
constexpr int kFirstTabAction = 2;
constexpr int kLastTabAction = 6;

}  // namespace

const std::array<HubShortcutKey, kShortcutActionCount> kHubShortcutKeys = {{
    {0, 0x46, kAltKey, ShortcutTarget::HubWindow},      // F
    {1, 0x79, kKeyAlone, ShortcutTarget::HubWindow},    // F10
    {2, 0x30, kControlKey, ShortcutTarget::HubScreen},  // 0
    {3, 0x31, kControlKey, ShortcutTarget::HubScreen},  // 1
    {4, 0x32, kControlKey, ShortcutTarget::HubScreen},  // 2
    {5, 0x33, kControlKey, ShortcutTarget::HubScreen},  // 3
    {6, 0x34, kControlKey, ShortcutTarget::HubScreen},  // 4
    {7, 0xBF, kControlKey, ShortcutTarget::HubScreen},  // "/"
    {8, 0x54, kControlKey, ShortcutTarget::HubWindow},  // T
}};

// Action 4 (Ctrl+2) gives 4 - 2 = 2; action 7 gives nothing, although it shares the hub screen's
// window with the tab actions.
std::optional<int> TabPositionOfAction(int action) {
    if (action < kFirstTabAction || action > kLastTabAction) {
        return std::nullopt;
    }
    return action - kFirstTabAction;
}
