// CHubScreenView: construction, the window and its two layouts, showing and hiding, the
// tab rail and the message map.

#include "hubscreen/hubscreenview.h"

#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "common/uithreaddispatch.h"
#include "hubscreen/disablecreatevoicemailcommand.h"
#include "hubscreen/enablecreatevoicemailcommand.h"
#include "hubscreen/hubscreenmessages.h"
#include "hubscreen/hubwindowcreatevoicemailcommand.h"
#include "hubscreen/hubwindowshowdialpadcommand.h"
#include "hubscreen/statusbarpane.h"
#include "hubscreen/tabraillayout.h"
#include "oq/skincolorutils.h"
#include "oq/vexaapp.h"
#include "oq/vexabuttont.h"
#include "oq/vexalocalizationhelper.h"
#include "oq/vexamessages.h"
#include "pluginutils/commandmanager.h"
#include "pluginutils/fontutils.h"
#include "quelvoutils/fipsutils.h"
#include "win32/activation.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr UINT kViewElement = 20115;
constexpr int kSearchArea = 20208;
constexpr int kLeftStatusArea = 20159;
constexpr int kRightStatusArea = 22377;
constexpr int kFipsCrest = 21904;
constexpr int kScrollBox = 20162;
constexpr int kRightCaptionStrip = 22353;
constexpr int kLeftCaptionStrip = 22360;
constexpr int kRailElement = 20821;
constexpr int kRail = 29001;
constexpr int kProductCaption = 29002;
constexpr int kLeftPane = 22338;
constexpr int kSplitter = 22345;
constexpr int kRightPanel = 22346;
constexpr int kTwoPaneSettingsButton = 22352;
constexpr int kOnePaneSettingsButton = 22361;
constexpr UINT kSettingsHintString = 22302;
// The left pane keeps its width (wide layout) or takes all the width next to the rail.
constexpr UINT kKeepWidthLayout = 0x1;
constexpr UINT kFillLayout = 0x41;
constexpr const wchar_t* kCaptionFace = L"Segoe UI";
constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;
constexpr UINT kViewPlace = kKeepPlace | SWP_FRAMECHANGED;

// The caption buttons of the wide layout's right caption and of the narrow layout's
// left caption: settings, minimise, maximise, close.
constexpr int kTwoPaneCaptionButtons[] = {22354, 22355, 22356, 22358};
constexpr int kOnePaneCaptionButtons[] = {22365, 22366, 22367, 22368};
constexpr UINT kButtonTextStrings[] = {247, 248, 249, 250, 263};
constexpr const char* kViewCommands[] = {
    CommandNames::HubWindowShowDialpad, CommandNames::HubWindowCreateVoicemail,
    CommandNames::DisableCreateVoicemail, CommandNames::EnableCreateVoicemail};

void ShowElement(HVEXAWND element, bool shown, UINT flags = kKeepPlace) {
    vexaSetWindowPos(element, nullptr, 0, 0, 0, 0, flags | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

std::wstring RuntimeText(IPluginRuntime* runtime, BSTR (IPluginRuntime::*operation)()) {
    if (runtime == nullptr) {
        return {};
    }
    const com::Bstr text = com::Bstr::Adopt((runtime->*operation)());
    return std::wstring(text.View());
}

}  // namespace

CHubScreenView::CHubScreenView(bool twoPane, IPluginRuntime* runtime, DWORD hubId, TabPanelMaker makeTabPanel)
    : m_runtime(runtime), m_hubId(hubId), m_makeTabPanel(std::move(makeTabPanel)), m_twoPane(twoPane) {
    if (m_runtime == nullptr) {
        return;
    }
    m_runtime->QueryInterface(IHubViewHost::iid, m_hubViewHost.ReleaseAndGetVoidAddressOf());
    m_viewId = m_runtime->NewId();
}

// A view that never had a window still takes its commands with it.
CHubScreenView::~CHubScreenView() {
    DisconnectSubscription(m_tabButtonTextConnection);
    RemoveCommands();
}

HVEXAWND CHubScreenView::Item(int id) const { return vexaGetDlgItem(m_hVexaWnd, id); }

HWND CHubScreenView::GetWindow() const { return m_hVexaWnd != nullptr ? vexaGetHWND(m_hVexaWnd) : nullptr; }

HWND CHubScreenView::GetItemWindow(int itemId) const {
    const HVEXAWND item = Item(itemId);
    return item != nullptr ? vexaGetHWND(item) : nullptr;
}

// Without a parent, or without the layout's element, the view stays without a window:
// every later step skips what it does not find.
void CHubScreenView::CreateView(HVEXAWND parent, std::shared_ptr<QarnUnified::ConfigService> config) {
    m_configService = std::move(config);
    HVEXAWND window = nullptr;
    if (parent != nullptr &&
        vexaCreateByObjectID(&window, parent, 0, kViewElement, GetFactory(), 0) != FALSE) {
        CacheChildWindows();
        ShowFipsCrest();
        MakeTabPanel();
        SubclassCaptionStrips();
        vexaEnableWindow(m_hVexaWnd, FALSE);
        HideView();
    }
    vexaSendMessage(
        Item(kProductCaption), WM_SETTEXT, 0,
        reinterpret_cast<LPARAM>(RuntimeText(m_runtime, &IPluginRuntime::GetProductName).c_str()));
    ApplyLayout(VEXALocalizationHelper::GetLocalizedCString(
        PluginModule::Instance(), kSettingsHintString,
        {RuntimeText(m_runtime, &IPluginRuntime::GetProductDisplayName)}));
}

void CHubScreenView::CacheChildWindows() {
    m_searchArea = Item(kSearchArea);
    m_leftStatusArea = Item(kLeftStatusArea);
    m_rightStatusArea = Item(kRightStatusArea);
}

void CHubScreenView::ShowFipsCrest() {
    if (const HVEXAWND crest = Item(kFipsCrest); crest != nullptr && quelvoutils::FipsUtils::IsFipsMode()) {
        ShowElement(crest, true);
    }
}

void CHubScreenView::MakeTabPanel() {
    if (m_makeTabPanel) {
        m_tabPanel =
            m_makeTabPanel(TabPanelInputs{m_hVexaWnd, Item(kScrollBox), m_runtime, m_hubId, m_configService});
    }
}

void CHubScreenView::SubclassCaptionStrips() {
    m_rightCaption.SubclassWindow(Item(kRightCaptionStrip));
    m_leftCaption.SubclassWindow(Item(kLeftCaptionStrip));
    m_railStrip.SubclassWindow(Item(kRailElement));
}

// The wide layout's left pane keeps its width beside the splitter and the right panel;
// the narrow layout's takes all the width next to the rail. The hint goes to the
// settings button of the caption in use.
void CHubScreenView::ApplyLayout(const std::wstring& settingsHint) {
    vexaSetLayOut(Item(kLeftPane), m_twoPane ? kKeepWidthLayout : kFillLayout);
    vexaSendMessage(Item(m_twoPane ? kTwoPaneSettingsButton : kOnePaneSettingsButton), VEXAM_SETHINT, 0,
                    reinterpret_cast<LPARAM>(settingsHint.c_str()));
    ShowElement(Item(kSplitter), m_twoPane);
    ShowElement(Item(kRightPanel), m_twoPane);
}

void CHubScreenView::DestroyView() {
    if (m_hVexaWnd != nullptr) {
        vexaDestroyWindow(m_hVexaWnd);
    }
}

void CHubScreenView::InitView() {
    if (m_hVexaWnd != nullptr) {
        if (m_hubViewHost) {
            m_hubViewHost->RegisterHubView(m_viewId, 0);
        }
        if (m_tabPanel) {
            m_tabPanel->Create(m_twoPane);
        }
    }
    ShowCaptionButtons();
    RegisterCommands();
    LoadButtonTexts();
    SubscribeTabButtonText();
}

void CHubScreenView::ShowCaptionButtons() {
    for (const int button : kTwoPaneCaptionButtons) {
        ShowElement(Item(button), m_twoPane);
    }
    for (const int button : kOnePaneCaptionButtons) {
        ShowElement(Item(button), !m_twoPane);
    }
}

// Each command holds this view; they go by name when the view's window goes.
void CHubScreenView::RegisterCommands() {
    pluginutils::CommandManager* manager = pluginutils::CommandManager::instance();
    manager->addCommand(std::make_shared<HubWindowShowDialpadCommand>(*this));
    manager->addCommand(std::make_shared<HubWindowCreateVoicemailCommand>(*this));
    manager->addCommand(std::make_shared<DisableCreateVoicemailCommand>(*this));
    manager->addCommand(std::make_shared<EnableCreateVoicemailCommand>(*this));
    m_commandsRegistered = true;
}

void CHubScreenView::RemoveCommands() {
    if (!m_commandsRegistered) {
        return;
    }
    for (const char* name : kViewCommands) {
        pluginutils::CommandManager::instance()->removeCommandByName(name);
    }
    m_commandsRegistered = false;
}

void CHubScreenView::LoadButtonTexts() {
    for (const UINT id : kButtonTextStrings) {
        m_buttonTexts[id] = VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), id);
    }
}

void CHubScreenView::SubscribeTabButtonText() {
    if (!m_configService) {
        return;
    }
    const std::shared_ptr<QarnUnified::ConfigValue> value =
        m_configService->getConfigValue(ConfigKeys::TabButtonText);
    m_tabButtonTextConnection = value->getNotifiers()->getValueChangedNotifier()->connect(
        MakeUiThreadCallback(weak_from_this(), &CHubScreenView::UpdateTabRailLayout));
    m_tabButtonText = value->equals(SettingValues::True);
}

bool CHubScreenView::ReadTabButtonText() const {
    return m_configService &&
           m_configService->getConfigValue(ConfigKeys::TabButtonText)->equals(SettingValues::True);
}

// The rail keeps its place and height; its width and the product caption's font follow
// the theme and the tab labels.
void CHubScreenView::UpdateTabRailLayout() {
    m_tabButtonText = ReadTabButtonText();
    const TabRailLook look = TabRailLookFor(SkinColorUtils::IsDistinctTheme(), m_tabButtonText);
    if (const HVEXAWND rail = Item(kRail)) {
        VEXARECTF rect;
        vexaGetWindowRect(rail, &rect);
        vexaSetWindowPos(rail, nullptr, static_cast<int>(rect.left), static_cast<int>(rect.top),
                         look.railWidth, static_cast<int>(rect.bottom - rect.top),
                         SWP_NOREDRAW | SWP_NOACTIVATE);
    }
    if (const HVEXAWND caption = Item(kProductCaption)) {
        const std::unique_ptr<OQ::GXFont> font =
            pluginutils::FontUtils::createGXFont(kCaptionFace, look.captionFontSize, false, false, false);
        vexaSendMessage(caption, VEXAM_SETFONT, reinterpret_cast<WPARAM>(font.get()), 1);
    }
}

void CHubScreenView::ShowView() {
    ShowElement(m_hVexaWnd, true, kViewPlace);
    HostLog({m_runtime, LogLevel::Trace, "CHubScreenView::ShowView"}, L"Hub view is visible.");
    vexaEnableWindow(m_hVexaWnd, TRUE);
}

void CHubScreenView::HideView() {
    if (m_hVexaWnd == nullptr) {
        return;
    }
    ShowElement(m_hVexaWnd, false, kViewPlace);
    vexaEnableWindow(m_hVexaWnd, FALSE);
    HostLog({m_runtime, LogLevel::Trace, "CHubScreenView::HideView"}, L"Hub view is invisible.");
}

// Checking the button selects its tab through the rail, as the user's selection.
void CHubScreenView::SelectTabAt(int position) {
    const HVEXAWND button = m_tabPanel ? m_tabPanel->GetButtonAt(position) : nullptr;
    if (button == nullptr) {
        return;
    }
    if (OQ::CVexaApp* app = vexaGetApp20190619(button)) {
        app->SetFocus(button);
    }
    OQ::CVexaButtonT(button).SetCheck(BST_CHECKED);
}

// The selection is the program's, not the user's; a tab with a dock button reports the
// press as the docked window's.
void CHubScreenView::SelectTab(DWORD tabId, bool focus) {
    const TabEntry* tab = m_tabPanel ? m_tabPanel->FindTab(tabId) : nullptr;
    if (tab == nullptr) {
        return;
    }
    const bool inDock = tab->m_inDock;
    const HVEXAWND button = tab->m_button != nullptr ? tab->m_button->GetWindow() : nullptr;
    m_tabPanel->SetSelectionByUser(false);
    if (button != nullptr) {
        if (OQ::CVexaApp* app = vexaGetApp20190619(button); app != nullptr && focus) {
            app->SetFocus(button);
        }
        OQ::CVexaButtonT(button).SetCheck(BST_CHECKED);
    }
    m_tabPanel->SetSelectionByUser(true);
    if (inDock) {
        m_tabPanel->ReportTabPressed(false);
    }
}

void CHubScreenView::FocusSearchArea() {
    if (const HWND searchArea = GetItemWindow(kSearchArea)) {
        SetFocus(searchArea);
    }
}

// The host's registration of the view has no end that this view asks for.
void CHubScreenView::EndHostRegistration() {}

void CHubScreenView::RemoveAllTabs() {
    if (m_tabPanel) {
        m_tabPanel->RemoveAllTabs();
    }
}

void CHubScreenView::EndTabLabelSubscription() { DisconnectSubscription(m_tabButtonTextConnection); }

// Only the wide layout has a left pane to show or hide; the right panel stays, so a tab
// that hides the left pane gives the whole width to the right panel.
void CHubScreenView::OnPrivateLayoutMessage(bool show) {
    if (!m_twoPane) {
        return;
    }
    const HVEXAWND leftPane = Item(kLeftPane);
    ShowElement(leftPane, show);
    ShowElement(Item(kSplitter), show);
    vexaChangeFrame(vexaGetParent(leftPane), 0);
}

// The commands go before another view can register its own.
void CHubScreenView::OnDestroy() {
    if (m_tabPanel && m_tabPanel->GetWindow() != nullptr) {
        vexaDestroyWindow(m_tabPanel->GetWindow());
    }
    RemoveCommands();
}

BOOL CHubScreenView::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result,
                                          DWORD msgMapId) {
    if (msgMapId != 0) {
        return FALSE;
    }
    switch (message) {
        case WM_DESTROY:
            OnDestroy();
            return FALSE;
        case WM_SIZE:
            if (m_tabPanel) {
                m_tabPanel->UpdateLayout();
            }
            return FALSE;
        case WM_HUB_SHOW_LEFT_PANEL:
            OnPrivateLayoutMessage(wParam == 1);
            result = 0;
            return TRUE;
        case WM_COMMAND:
            result = 0;
            return OnCommand(LOWORD(wParam)) ? TRUE : FALSE;
        default:
            return FALSE;
    }
}
