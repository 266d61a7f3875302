// TabPanel: construction, Create with "More" and the subscriptions, the label settings
// and the colour theme, the message map and the removal of every tab.

#include "hubscreen/tabrail/tabpanel.h"

#include "common/globalconstants.h"
#include "common/pluginmodule.h"
#include "common/uithreaddispatch.h"
#include "hubscreen/tabrail/morebuttonitem.h"
#include "oq/vexaapp.h"
#include "oq/vexalocalizationhelper.h"
#include "oq/vexamessages.h"
#include "win32/messages.h"

namespace {

constexpr UINT kMoreString = 213;
constexpr UINT kMorePicture = 21957;
constexpr UINT kButtonBackground = 22333;
constexpr int kMoreButtonId = 20856;

}  // namespace

TabPanel::TabPanel(HVEXAWND owner, IPluginRuntime* runtime, DWORD hubId,
                   std::shared_ptr<QarnUnified::ConfigService> config)
    : OQ::VexaStackPanel(OQ::VexaStackPanel::Vertical),
      m_owner(owner),
      m_runtime(runtime),
      m_hubId(hubId),
      m_configService(std::move(config)) {}

TabPanel::~TabPanel() { DisconnectSubscriptions(); }

std::shared_ptr<ITabPanel> MakeTabPanel(const TabPanelInputs& inputs) {
    if (inputs.scrollBox == nullptr) {
        return nullptr;
    }
    // Shared ownership has to exist before Create runs, because Create and Subscribe hand out
    // weak_from_this, which would be empty otherwise. The panel is only put on the scroll box
    // here; the caller still has to call Create.
    auto panel = std::make_shared<TabPanel>(inputs.owner, inputs.runtime, inputs.hubId, inputs.config);
    panel->TakeOver(inputs.scrollBox);
    return panel;
}

// A null button stays null through the cast, so callers test the result.
TabButtonItem* TabPanel::ButtonOf(const TabEntry& entry) { return static_cast<TabButtonItem*>(entry.m_button); }

TabButtonItem* TabPanel::ItemOfWindow(HVEXAWND window) {
    // The tag is read back as the library's item class first, because TabButtonItem has two bases
    // and their addresses can differ; a window without a tag or with another kind of item gives
    // null.
    return dynamic_cast<TabButtonItem*>(static_cast<OQ::VexaStackPanelItem*>(vexaGetTag(window)));
}

TabEntry* TabPanel::FindTab(DWORD tabId) {
    const auto found = m_tabs.find(tabId);
    return found == m_tabs.end() ? nullptr : found->second.get();
}

TabEntry* TabPanel::MoreEntry() const {
    const auto found = m_tabs.find(m_moreTabId);
    // An id of 0 means that there is no "More", even if a tab were stored under 0.
    return found == m_tabs.end() || m_moreTabId == 0 ? nullptr : found->second.get();
}

// "More" comes with its picture and, hidden until tabs overflow, at the end of the rail.
void TabPanel::Create(bool twoPane) {
    m_twoPane = twoPane;
    m_moreMenu = std::make_shared<MoreMenuController>(weak_from_this(), vexaGetHWND(m_hVexaWnd));
    const std::wstring moreText = VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), kMoreString);
    // Subscribing comes before the first read, so a change in between is still reported.
    Subscribe();
    m_showLabels = ReadShowLabels();
    m_moreTabId = m_runtime != nullptr ? m_runtime->NewId() : 0;
    m_moreButton = OQ::CVexaButtonT(CreateMoreButton(moreText, m_moreTabId));
    if (!m_moreButton.IsNull()) {
        SetTabIcon(m_moreButton.GetHandle(), nullptr, kMorePicture, PluginModule::Instance(), true);
        ShowMore(false);
    }
    UpdateMoreBadge();
}

void TabPanel::Subscribe() {
    if (!m_configService) {
        return;
    }
    // One callback serves both label settings, as ReadShowLabels looks at the two together. It is
    // given the panel weakly, so a subscription does not keep the panel alive.
    const auto labelCallback = MakeUiThreadCallback(weak_from_this(), &TabPanel::OnLabelConfigChanged);
    m_tabButtonTextConnection = m_configService->getConfigValue(ConfigKeys::TabButtonText)
                                    ->getNotifiers()
                                    ->getValueChangedNotifier()
                                    ->connect(labelCallback);
    m_showLabelConnection = m_configService->getConfigValue(ConfigKeys::ShowTabLabel)
                                ->getNotifiers()
                                ->getValueChangedNotifier()
                                ->connect(labelCallback);
    m_themeConnection = m_configService->getConfigValue(ConfigKeys::ThemeSchema)
                            ->getNotifiers()
                            ->getValueChangedNotifier()
                            ->connect(MakeUiThreadCallback(weak_from_this(), &TabPanel::OnThemeChanged));
}

// "TabButtonText" decides when it is set; otherwise "ShowTabLabel".
bool TabPanel::ReadShowLabels() const {
    if (!m_configService) {
        return false;
    }
    const std::shared_ptr<QarnUnified::ConfigValue> tabButtonText =
        m_configService->getConfigValue(ConfigKeys::TabButtonText);
    // A defined value other than true turns the labels off even when ShowTabLabel is true.
    if (tabButtonText->isDefined()) {
        return tabButtonText->equals(SettingValues::True);
    }
    return m_configService->getConfigValue(ConfigKeys::ShowTabLabel)->equals(SettingValues::True);
}

// The buttons' heights change with their labels; the rail is laid out again after the
// current message, while the panel still exists.
void TabPanel::OnLabelConfigChanged() {
    m_showLabels = ReadShowLabels();
    for (const auto& [tabId, entry] : m_tabs) {
        if (TabButtonItem* button = ButtonOf(*entry)) {
            // The order matters: ShowLabel sets a left padding of 23 and puts the badge at 34
            // whatever the theme, and ApplyLabelLayout then makes these 33 and 44 for a label in
            // the distinct theme. The other way round the theme's values would be overwritten.
            button->ShowLabel(m_showLabels);
            button->ApplyLabelLayout(m_showLabels);
        }
    }
    DispatchToUiThread(weak_from_this(), [](TabPanel& panel) { panel.UpdateLayout(); });
}

void TabPanel::OnThemeChanged() {
    for (const auto& [tabId, entry] : m_tabs) {
        TabButtonItem* button = ButtonOf(*entry);
        if (button == nullptr) {
            continue;
        }
        ApplyBackgroundPicture(button->GetWindow());
        button->ApplyThemeColours();
        button->ShowLabel(m_showLabels);
        button->ApplyLabelLayout(m_showLabels);
    }
    ResolveThemedIcons();
    // Last, because ShowLabel above can have changed the buttons' heights.
    UpdateLayout();
}

// The buttons' background picture, unless the last high-contrast state the client saw
// (application value 19) was on.
void TabPanel::ApplyBackgroundPicture(HVEXAWND button) const {
    const bool highContrast =
        OQ::CVexaApp::GetCurrentSession()->GetAppValue(OQ::CVexaApp::HighContrastValue) != 0;
    vexaSendMessage(button, VEXAM_SETPICTURE, highContrast ? 0 : kButtonBackground,
                    highContrast ? 0 : reinterpret_cast<LPARAM>(PluginModule::Instance()));
}

// Called by RemoveAllTabs and again by the destructor, so it also meets holders that are already
// disconnected or were never connected.
void TabPanel::DisconnectSubscriptions() {
    DisconnectSubscription(m_tabButtonTextConnection);
    DisconnectSubscription(m_showLabelConnection);
    DisconnectSubscription(m_themeConnection);
}

// Until Create runs again the rail has no "More" button and follows no setting.
void TabPanel::RemoveAllTabs() {
    // Settings and downloads are stopped first, so that neither reaches a button while the buttons
    // are being taken away.
    DisconnectSubscriptions();
    CancelDownloads();
    // Dropped before the button itself goes, so that the member does not keep the handle of a
    // removed button; the id is still needed by RemoveTab and is cleared after it.
    m_moreButton = OQ::CVexaButtonT();
    RemoveTab(m_moreTabId);
    m_moreTabId = 0;
    for (const auto& [tabId, entry] : m_tabs) {
        // The entries stay in the map during the loop and go together in the clear below; erasing
        // one here would break the iteration.
        DestroyTabEntry(*entry);
    }
    m_hadSelection = false;
    m_tabs.clear();
    m_iconInfos.clear();
    DestroyContentWindows();
}

// The content windows that the host filled go; the content window's own elements (the
// search overlay that the host was handed) stay.
void TabPanel::DestroyContentWindows() const {
    const HVEXAWND contentArea = vexaGetDlgItem(m_owner, m_contentAreaId);
    HVEXAWND child = vexaGetWindow(contentArea, VEXAGW_CHILD);
    while (child != nullptr) {
        // Taken before the child is destroyed, as a destroyed window no longer leads to its
        // sibling.
        const HVEXAWND next = vexaGetWindow(child, VEXAGW_HWNDNEXT);
        if (vexaGetDlgCtrlObjectID(child) == static_cast<UINT>(m_dummyId)) {
            vexaDestroyWindow(child);
        }
        child = next;
    }
}

// The content windows go with the rail; the buttons go with the rail's window.
void TabPanel::OnDestroy() {
    // Cancelled first, since a pending download still names a button of the rail.
    CancelDownloads();
    for (const auto& [tabId, entry] : m_tabs) {
        for (const HVEXAWND content : {entry->m_content, entry->m_secondContent}) {
            if (content != nullptr) {
                vexaDestroyWindow(content);
            }
        }
    }
    m_tabs.clear();
    // Cleared so that they do not go on naming content windows destroyed above.
    m_currentContent = nullptr;
    m_currentSecondContent = nullptr;
}

BOOL TabPanel::ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                    DWORD msgMapId) {
    if (msgMapId != 0) {
        return FALSE;
    }
    // A click on "More" is finished here and does not reach the base class. WM_DESTROY below does
    // both: the downloads and content windows go first, and then the stack panel gets the message
    // for itself.
    if (message == WM_COMMAND && LOWORD(wParam) == kMoreButtonId) {
        ShowMoreMenu();
        result = 0;
        return TRUE;
    }
    if (message == WM_DESTROY) {
        OnDestroy();
    }
    return OQ::VexaStackPanel::ProcessWindowMessage(window, message, wParam, lParam, result, msgMapId);
}
