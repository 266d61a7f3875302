/*
 * Turns the hub window's system-wide hot keys on and off as one set, straight from two constant
 * tables and with no record of which registrations succeeded. The ids are what WM_HOTKEY brings
 * back and what HubWindowShortcuts::OnHotKey switches on.
 */
#include "hubwindow/keys/hubwindowhotkeys.h"

#include <array>

#include "pluginutils/diagnosticstool.h"
#include "win32/hotkey.h"

using pluginutils::DiagnosticsTool;

namespace {

struct HubHotKey {
    int id;
    UINT modifiers;
    UINT key;
};

// MOD_NOREPEAT keeps a held key from sending WM_HOTKEY again and again.
constexpr UINT kControlShift = MOD_NOREPEAT | MOD_CONTROL | MOD_SHIFT;
constexpr UINT kControl = MOD_NOREPEAT | MOD_CONTROL;
constexpr UINT kAlt = MOD_NOREPEAT | MOD_ALT;
constexpr UINT kAltShift = MOD_NOREPEAT | MOD_ALT | MOD_SHIFT;

constexpr std::array<HubHotKey, 7> kHotKeys = {{
    {DiagnosticsTool::ShortCutRegID, kControlShift, DiagnosticsTool::ShortCutKey_D},
    {DiagnosticsTool::ContactResolution_ShortCutRegID, kControlShift, DiagnosticsTool::ShortCutKey_C},
    {DiagnosticsTool::SeachHubWindow_ShortCutRegID, kControl, DiagnosticsTool::ShortCutKey_F},
    {DiagnosticsTool::MakeCallOnHubWindow_ShortCutRegID, kControlShift, DiagnosticsTool::ShortCutKey_E},
    {DiagnosticsTool::SetFocusToInputBox, kControl, DiagnosticsTool::ShortCutKey_E},
    {DiagnosticsTool::SetFocusToPresenceArea, kAlt, DiagnosticsTool::ShortCutKey_S},
    {DiagnosticsTool::SetFocusToPresenceMenu, kAltShift, DiagnosticsTool::ShortCutKey_S},
}};

// Has the same ids as kHotKeys; an id added there but not here would stay registered after
// UnregisterHubHotKeys.
constexpr std::array<int, 7> kRemovalOrder = {
    DiagnosticsTool::ShortCutRegID,
    DiagnosticsTool::SeachHubWindow_ShortCutRegID,
    DiagnosticsTool::ContactResolution_ShortCutRegID,
    DiagnosticsTool::MakeCallOnHubWindow_ShortCutRegID,
    DiagnosticsTool::SetFocusToInputBox,
    DiagnosticsTool::SetFocusToPresenceArea,
    DiagnosticsTool::SetFocusToPresenceMenu,
};

}  // namespace

void RegisterHubHotKeys(HWND window) {
    for (const HubHotKey& hotKey : kHotKeys) {
        RegisterHotKey(window, hotKey.id, hotKey.modifiers, hotKey.key);
    }
}

void UnregisterHubHotKeys(HWND window) {
    for (int id : kRemovalOrder) {
        // For an id whose registration failed the call just fails, and the loop goes on to the
        // next.
        UnregisterHotKey(window, id);
    }
}
