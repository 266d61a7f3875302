#pragma once
// HubWindowShortcuts: the hub window's keyboard shortcuts, registered with the plug-in
// utility library's shortcut listener (the settings menu, the tabs by position, restoring
// the hub window, reading the focused window's title to the screen reader), and the
// actions of the hub window's diagnostics and focus hot keys. Held by the hub window; it
// holds the window weakly, and does nothing once the window is gone. Its destructor
// ends every registration. UI thread only: the listener calls it from its keyboard hook.

#include <map>
#include <memory>

#include "hubwindow/keys/hubshortcutkeys.h"
#include "hubwindow/keys/ihubwindowshortcuts.h"
#include "hubwindow/keys/ihubwindowshortcutsowner.h"
#include "pluginutils/ishortcutkeyshandler.h"

class HubWindowShortcuts final : public IHubWindowShortcuts,
                                 public pluginutils::IShortcutKeysHandler,
                                 public std::enable_shared_from_this<HubWindowShortcuts> {
public:
    explicit HubWindowShortcuts(std::weak_ptr<IHubWindowShortcutsOwner> window);
    ~HubWindowShortcuts() override;
    HubWindowShortcuts(const HubWindowShortcuts&) = delete;
    HubWindowShortcuts& operator=(const HubWindowShortcuts&) = delete;

    // The settings menu and the title shortcut on the hub window.
    void RegisterShortcuts() override;
    // The tab and restore shortcuts on the hub screen's window; the earlier ones end first.
    void RegisterTabShortcuts() override;
    bool OnHotKey(int hotKeyId) override;

    // Always false: other handlers of the key still get it.
    bool OnShortcutKey(HWND focus, int shortcutId) override;
    bool OnShortcutKeyReleased(int shortcutId) override;

private:
    void Register(HWND window, ShortcutTarget target);
    void RunAction(IHubWindowShortcutsOwner& window, int action);
    void AnnounceWindowTitle(IHubWindowShortcutsOwner& window);

    std::weak_ptr<IHubWindowShortcutsOwner> m_window;
    // The listener's id of each registered action.
    std::map<int, int> m_ids;
};
