#pragma once
// The notification-area icon's presence menu, owner-drawn by the plug-in utility
// library's menu host: while the user is signed in and may change the presence, the
// standard presences and the custom statuses grouped under their state, with a tick on
// the current presence and a delete image on every custom status, and "Add Custom
// Status..."; always the exit. A choice sets the presence, deletes a custom status (only
// when the menu reports the click on its delete image), asks the host to add a custom
// status, or exits. The same presence choice may arrive as a WM_COMMAND with the id of
// an entry of the menu shown last.
//
// Every service is looked up when it is needed; what is missing skips the menu's
// presence section (or the entry) with a log line. UI thread only.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "com/comptr.h"
#include "hubwindow/tray/inotificationareamenu.h"
#include "hubwindow/tray/inotificationareamenuowner.h"
#include "hubwindow/tray/traymenuentries.h"
#include "oq/vexapic.h"
#include "pluginutils/menu_v2/menuhost.h"
#include "pluginutils/menu_v2/menuitem.h"
#include "qarn/presenceservice.h"

class NotificationAreaMenu final : public INotificationAreaMenu,
                                   public std::enable_shared_from_this<NotificationAreaMenu> {
public:
    NotificationAreaMenu(HWND window, int dpi, std::weak_ptr<INotificationAreaMenuOwner> owner);

    void DrawItem(WPARAM wParam, LPARAM lParam) override;
    void MeasureItem(WPARAM wParam, LPARAM lParam) override;
    bool ProcessMenuChar(WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void SetDpi(int dpi) override;
    void Show() override;
    LRESULT OnCommand(WPARAM wParam, BOOL& handled) override;

private:
    using Items = std::vector<std::shared_ptr<menu_v2::MenuItem>>;
    using PictureSet = std::map<int, com::ComPtr<OQ::IVexaPic>>;
    using OptionMap = std::map<UINT, std::weak_ptr<QarnUnified::PresenceOption>>;

    // Whether the menu offers presence now; reads the services and loads the pictures.
    bool PresenceOffered(INotificationAreaMenuOwner& owner);
    void AddPresenceItems(INotificationAreaMenuOwner& owner, Items& items);
    void AddCustomStatusItem(Items& items) const;
    void AddExitItem(INotificationAreaMenuOwner& owner, Items& items);
    void OnTrayMenuItemSelected(const menu_v2::MenuChoice& choice);
    void AddCustomStatus(IPluginRuntime* runtime) const;
    void SetPresence(IPluginRuntime* runtime, QarnUnified::PresenceService& presence,
                     const QarnUnified::PresenceOption& option) const;

    bool IsPresenceChangeBlocked(QarnUnified::PresenceService& presence) const;
    bool IsDndEnabled(QarnUnified::ServiceFactory* serviceFactory) const;
    std::shared_ptr<QarnUnified::PresenceOption> FindPresenceOption(WPARAM commandId) const;
    void LoadPresencePictures(QarnUnified::ServiceFactory* serviceFactory);
    static const PictureSet& Pictures(std::optional<PictureSet>& cache, const int (&pictureIds)[7]);

    HWND m_window;
    std::weak_ptr<INotificationAreaMenuOwner> m_owner;
    menu_v2::MenuHost m_menuHost;
    // The presence entries of the menu shown last, by command id.
    OptionMap m_optionMap;
    const PictureSet* m_currentPictures = nullptr;
    std::optional<PictureSet> m_normalPictures;
    std::optional<PictureSet> m_accessiblePictures;
};
