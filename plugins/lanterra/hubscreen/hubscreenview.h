#pragma once
// CHubScreenView, the hub screen: the window that fills the hub window once the user has
// signed in, made from layout element 20115 inside the hub window's inner content panel.
// It holds the tab rail (the tab panel, ITabPanel), the caption strips with the settings,
// minimise, maximise and close buttons, the search row with the start-conversation
// button 23001, the content window, and the two status areas with the other plug-ins'
// panes. Two layouts, chosen before the window is made and kept for the view's life: the
// narrow one (the rail and one pane) and the wide one (a left pane, a splitter and a
// right panel with a caption of its own).
//
// The hub window makes it in an OQ::CRefWindow (MakeRefWindow), shows, hides and
// destroys it; the plug-in object initialises it once the hub is ready and forwards the
// host's status-bar calls to it. It registers four commands by name, which other
// plug-ins run to switch button 23001 between its modes, and removes them when its
// window goes. It talks to the host through IHubViewHost.
//
// The class is defined over several files, one per concern:
//   hubscreenview.cpp            construction, the window, the two layouts, showing and
//                                hiding, the tab rail and the message map
//   hubscreenview_buttons.cpp    the caption buttons, button 23001 and its looks, the
//                                commands' effects and the room-chat tab
//   hubscreenview_statusbar.cpp  the status-bar panes
//
// Threads: everything runs on the UI thread. The "TabButtonText" subscription reaches
// the view through the UI-thread dispatch and holds it weakly.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "com/comptr.h"
#include "common/subscription.h"
#include "host/hubviewhost.h"
#include "host/pluginruntime.h"
#include "hubscreen/captionwindow.h"
#include "hubscreen/createspacebutton.h"
#include "hubscreen/ihubscreenview.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"

class CHubScreenView : public OQ::CVexaWindowImpl<CHubScreenView, OQ::CVexaWindow>,
                       public IHubScreenView,
                       public std::enable_shared_from_this<CHubScreenView> {
public:
    class StatusBarPane;        // hubscreen/statusbarpane.h
    class StatusBarStatusPane;  // hubscreen/statusbarstatuspane.h
    class ViewCommand;          // hubscreen/hubscreenviewcommand.h, and the four commands:
    class HubWindowShowDialpadCommand;
    class HubWindowCreateVoicemailCommand;
    class DisableCreateVoicemailCommand;
    class EnableCreateVoicemailCommand;

    // `twoPane`: the wide layout. The runtime (not owned, may be null) gives the view its
    // id and its host interface. `makeTabPanel` makes the tab rail with the window; an
    // empty maker leaves the view without one.
    CHubScreenView(bool twoPane, IPluginRuntime* runtime, DWORD hubId, TabPanelMaker makeTabPanel = {});
    ~CHubScreenView() override;
    CHubScreenView(const CHubScreenView&) = delete;
    CHubScreenView& operator=(const CHubScreenView&) = delete;

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // --- IHubScreenView -----------------------------------------------------------------
    void CreateView(HVEXAWND parent, std::shared_ptr<QarnUnified::ConfigService> config) override;
    void DestroyView() override;
    void InitView() override;
    void UpdateTabRailLayout() override;
    void ShowView() override;
    void HideView() override;
    void SelectTabAt(int position) override;
    void SelectTab(DWORD tabId, bool focus) override;
    std::shared_ptr<ITabPanel> GetTabPanel() const override { return m_tabPanel; }
    void AddStatusBarPane(DWORD paneId, bool rightSide, INT priority) override;
    void AddStatusBarStatusPane(DWORD paneId, INT priority, const std::wstring& text,
                                bool spinnerShown) override;
    void RemoveStatusBarPane(DWORD paneId) override;
    void OnSwitchRoomChatTab(bool show) override;
    void FocusSearchArea() override;
    void EndHostRegistration() override;
    void RemoveAllTabs() override;
    void EndTabLabelSubscription() override;
    HWND GetWindow() const override;
    HWND GetItemWindow(int itemId) const override;
    HVEXAWND GetVexaWindow() const override { return m_hVexaWnd; }

    // --- What the commands do (hubscreenview_buttons.cpp) ---------------------------------
    // "HubWindowShowDialpad" without "needResetDialpad": the dial-pad mode on (the look of
    // the dial pad as it is, open or closed) or off (the start-conversation look, the
    // button's enabled state kept).
    void ToggleDialpadMode();
    // "HubWindowShowDialpad" with "needResetDialpad": the dial pad counts as closed; the
    // button shows it when the dial-pad mode is on.
    void ResetDialpad();
    // The look of button 23001 for the dial-pad mode: open or closed.
    void UpdateDialpadButton();
    // "HubWindowCreateVoicemail": flips the voicemail mode: the voicemail look, enabled
    // while creating a voicemail is allowed, or the start-conversation look, enabled.
    void SetVoicemailMode();
    // "EnableCreateVoicemail" and "DisableCreateVoicemail".
    void SetCreateVoicemailAllowed(bool allowed);

private:
    // hubscreenview.cpp
    void CacheChildWindows();
    void ShowFipsCrest();
    void MakeTabPanel();
    void SubclassCaptionStrips();
    void ApplyLayout(const std::wstring& settingsHint);
    void ShowCaptionButtons();
    void RegisterCommands();
    void RemoveCommands();
    void LoadButtonTexts();
    void SubscribeTabButtonText();
    bool ReadTabButtonText() const;
    void OnPrivateLayoutMessage(bool show);
    void OnDestroy();
    HVEXAWND Item(int id) const;

    // hubscreenview_buttons.cpp
    bool OnCommand(WORD id);
    void OnSettingButtonClicked(UINT controlId);
    void OnMinimizeButtonClicked();
    void OnMaximizeButtonClicked();
    void OnCloseButtonClicked();
    void OnCreateSpace();
    void ApplyLook(CreateSpaceLook look, std::optional<bool> enabled);
    HWND HubWindow() const;

    // hubscreenview_statusbar.cpp
    void PrioritizeStatusBarItems();
    void ShowPane(HVEXAWND pane, bool shown, const char* method);

    std::map<DWORD, std::shared_ptr<StatusBarPane>> m_statusPanes;
    IPluginRuntime* m_runtime;  // not owned
    DWORD m_viewId = 0;
    DWORD m_hubId;
    com::ComPtr<IHubViewHost> m_hubViewHost;
    // The child windows that the view uses most, from CreateView.
    HVEXAWND m_searchArea = nullptr;       // 20208
    HVEXAWND m_leftStatusArea = nullptr;   // 20159
    HVEXAWND m_rightStatusArea = nullptr;  // 22377
    CCaptionWindow m_rightCaption;         // 22353
    CCaptionWindow m_leftCaption;          // 22360
    CCaptionWindow m_railStrip;            // 20821
    TabPanelMaker m_makeTabPanel;
    std::shared_ptr<ITabPanel> m_tabPanel;
    std::shared_ptr<QarnUnified::ConfigService> m_configService;
    bool m_twoPane;
    bool m_dialpadMode = false;
    bool m_dialpadOpen = false;
    bool m_voicemailMode = false;
    bool m_voicemailEnabled = false;
    bool m_commandsRegistered = false;
    // The texts of button 23001's looks by string id (247 to 250, 263), from InitView.
    std::map<UINT, std::wstring> m_buttonTexts;
    SubscriptionHolder m_tabButtonTextConnection;
    bool m_tabButtonText = false;
};
