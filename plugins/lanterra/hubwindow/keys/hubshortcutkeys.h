#pragma once
// The hub window's keyboard shortcuts as the shortcut listener takes them: each action's
// key, the listener's modifier code and whether it lives on the hub screen's window (the
// tab shortcuts) or on the hub window.

#include <array>
#include <optional>

#include "win32/types.h"

enum class ShortcutTarget { HubWindow, HubScreen };

struct HubShortcutKey {
    int action;
    UINT key;
    int modifiers;  // the listener's own code
    ShortcutTarget target;
};

inline constexpr int kShortcutActionCount = 9;
// Action 0 and 1 open the settings menu, 2 to 6 select the tab at position 0 to 4, 7
// restores the hub window and 8 reads the focused window's title.
extern const std::array<HubShortcutKey, kShortcutActionCount> kHubShortcutKeys;

// The tab position that an action selects, when it selects one.
std::optional<int> TabPositionOfAction(int action);
