#pragma once
// TabPanel, the vertical tab rail of the hub screen: a stack panel of the window class
// library that the hub screen's rail maker puts onto the scroll box 20162 of the tab area
// 20158 (MakeTabPanel). Other plug-ins add their tabs through the plug-in object, which
// forwards each call here. For every tab the panel keeps a record (TabEntry), a button in
// the rail (NormalButtonItem) and one or two empty content windows inside the hub screen,
// which the host fills with the tab's window. Below the tab buttons stands "More"
// (MoreButtonItem): when the rail is too short for every button the last ones hide
// behind it, and it opens a menu of them (MoreMenuController). The panel selects tabs
// (showing the selected tab's content and hiding the one before), tells the host which
// tab is active, keeps the buttons' looks and the keyboard's tab stop right, sums the
// hidden tabs' badges onto "More", follows the label settings and the colour theme, and
// gives each button its icon, downloaded where it is a web address (ImageDownloader).
//
// The class is defined over several files, one per concern:
//   tabpanel.cpp            construction, Create, the settings and the theme, the
//                           message map, the removal of every tab
//   tabpanel_tabs.cpp       adding and removing tabs, the buttons and content windows
//   tabpanel_selection.cpp  selecting, the checks, the tab stop, the host's notices
//   tabpanel_layout.cpp     the overflow into "More", its badge and its menu
//   tabpanel_icons.cpp      the buttons' icons: pictures, local files and downloads
//
// Threads: everything runs on the UI thread. The configuration subscriptions reach the
// panel through the UI-thread dispatch, and the queued relayout and the downloads'
// completions hold the panel weakly.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/subscription.h"
#include "hubscreen/itabpanel.h"
#include "hubscreen/tabrail/imagedownloader.h"
#include "hubscreen/tabrail/moremenucontroller.h"
#include "oq/vexabuttont.h"
#include "oq/vexastackpanel.h"

class TabButtonItem;
class NormalButtonItem;

// An address with the theme placeholder that a button was given last, kept to be
// resolved again when the theme changes.
struct TabIconInfo {
    std::wstring address;
    UINT pictureId = 0;
    HINSTANCE module = nullptr;
    bool flag = false;
};

// A download under way for a button.
struct PendingIcon {
    HVEXAWND button = nullptr;
    UINT pictureId = 0;
    HINSTANCE module = nullptr;
};

class TabPanel : public OQ::VexaStackPanel, public ITabPanel, public std::enable_shared_from_this<TabPanel> {
public:
    TabPanel(HVEXAWND owner, IPluginRuntime* runtime, DWORD hubId,
             std::shared_ptr<QarnUnified::ConfigService> config);
    ~TabPanel() override;
    TabPanel(const TabPanel&) = delete;
    TabPanel& operator=(const TabPanel&) = delete;

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // --- ITabPanel -------------------------------------------------------------------
    void Create(bool twoPane) override;
    HVEXAWND GetWindow() const override { return m_hVexaWnd; }
    void UpdateLayout() override;
    DWORD GetSelectedTabId() const override { return m_currentTabId; }
    TabEntry* FindTab(DWORD tabId) override;
    HVEXAWND GetButtonAt(int position) const override;
    void SetSelectionByUser(bool byUser) override { m_selectionByUser = byUser; }
    void ReportTabPressed(bool fromHub) override;
    void AddTab(const wchar_t* name, DWORD tabId, const wchar_t* iconAddress, UINT pictureId,
                HINSTANCE pictureModule, BOOL iconFlag, HWND* content, INT order, bool onDock,
                BOOL secondPaneOnly, HWND* secondContent) override;
    void RemoveTab(DWORD tabId) override;
    void RemoveAllTabs() override;
    void SetTabIcon(HVEXAWND button, const wchar_t* iconAddress, UINT pictureId, HINSTANCE pictureModule,
                    bool flag) override;
    void UpdateMoreBadge() override;

    // --- For the buttons and the "More" menu (tabpanel_selection.cpp) -----------------
    // Selects the tab of a button that became checked: its content shown, the one before
    // hidden, the looks and the tab stop, and (with `notify`) the host told.
    void SelectTab(NormalButtonItem* item, bool notify);
    // Checks or unchecks the button and "More" together (checking a tab's button selects
    // its tab); nothing for a button that is no item of the rail.
    void SetTabChecked(TabButtonItem* item, bool checked);
    // The tab stop on the window when it is shown, else on "More".
    void MarkSelectedButton(HVEXAWND window);
    // The menu of the hidden tabs at the centre of "More" (tabpanel_layout.cpp).
    void ShowMoreMenu();

    IPluginRuntime* GetRuntime() const { return m_runtime; }
    HVEXAWND GetCurrentContent() const { return m_currentContent; }
    HVEXAWND GetCurrentSecondContent() const { return m_currentSecondContent; }
    bool IsTwoPane() const { return m_twoPane; }
    bool ShowsLabels() const { return m_showLabels; }
    DWORD GetMoreTabId() const { return m_moreTabId; }
    HVEXAWND GetMoreButton() const { return m_moreButton.GetHandle(); }
    const std::map<DWORD, std::unique_ptr<TabEntry>>& GetTabs() const { return m_tabs; }
    // The downloads under way and the buttons with a themed address (tests, quelvo-sim).
    std::size_t GetPendingIconCount() const { return m_pendingIcons.size(); }

private:
    // tabpanel.cpp
    void Subscribe();
    bool ReadShowLabels() const;
    void OnLabelConfigChanged();
    void OnThemeChanged();
    void ApplyBackgroundPicture(HVEXAWND button) const;
    void OnDestroy();
    void DisconnectSubscriptions();
    void DestroyContentWindows() const;

    // tabpanel_tabs.cpp
    HVEXAWND CreateMoreButton(const std::wstring& text, DWORD id);
    HVEXAWND CreateTabButton(const std::wstring& text, DWORD tabId, HWND* content, INT position, bool inDock,
                             bool noIcon, bool secondPaneOnly, HWND* secondContent);
    HVEXAWND CreateContentWindow(int areaId, const std::wstring& text) const;
    void DestroyTabEntry(TabEntry& entry);

    // tabpanel_selection.cpp
    void MoveFocusFromContent(HVEXAWND window) const;
    void UpdateSelectionLook(DWORD newId, DWORD oldId);
    void NotifyHost(DWORD oldId, DWORD newId) const;
    HVEXAWND ItemOf(const TabButtonItem* item) const;

    // tabpanel_layout.cpp
    int AvailableHeight() const;
    int MoreHeight() const;
    void ShowMore(bool shown);

    // tabpanel_icons.cpp
    void SetDefaultIcon(HVEXAWND button, UINT pictureId, HINSTANCE module);
    void LoadIconFromFile(HVEXAWND button, const std::wstring& path, bool temporaryFile);
    void OnIconDownloaded(const std::shared_ptr<ImageDownloader>& downloader, const std::wstring& path);
    void CancelDownloads();
    void CancelDownloadsOf(HVEXAWND button);
    bool IsUnknownButton(const TabButtonItem* item) const;
    void ResolveThemedIcons();
    void StartDownload(HVEXAWND button, const std::wstring& address, UINT pictureId, HINSTANCE module, bool flag);

    static TabButtonItem* ButtonOf(const TabEntry& entry);
    static TabButtonItem* ItemOfWindow(HVEXAWND window);
    TabEntry* MoreEntry() const;

    std::shared_ptr<MoreMenuController> m_moreMenu;
    HVEXAWND m_owner;
    HVEXAWND m_currentContent = nullptr;
    HVEXAWND m_currentSecondContent = nullptr;
    // A tab was selected since the rail was made or emptied.
    bool m_hadSelection = false;
    std::map<DWORD, std::unique_ptr<TabEntry>> m_tabs;
    std::map<std::shared_ptr<ImageDownloader>, PendingIcon> m_pendingIcons;
    std::map<HVEXAWND, TabIconInfo> m_iconInfos;
    IPluginRuntime* m_runtime;  // not owned
    DWORD m_hubId;
    int m_contentAreaId = 20155;
    int m_dummyId = 20179;
    int m_tabButtonId = 20169;
    int m_defaultIconId = 21981;
    DWORD m_currentTabId = 0;
    bool m_selectionByUser = true;
    OQ::CVexaButtonT m_moreButton;
    DWORD m_moreTabId = 0;
    std::shared_ptr<QarnUnified::ConfigService> m_configService;
    SubscriptionHolder m_tabButtonTextConnection;
    SubscriptionHolder m_showLabelConnection;
    SubscriptionHolder m_themeConnection;
    bool m_showLabels = false;
    bool m_twoPane = false;
};

// The hub screen's rail maker: a panel in shared ownership on the scroll box of the
// inputs; none without a scroll box.
std::shared_ptr<ITabPanel> MakeTabPanel(const TabPanelInputs& inputs);
