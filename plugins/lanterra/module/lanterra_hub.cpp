// CLanterra: the switch to the hub view, the hub window shown, minimised or closed, and
// the reactions to settings and service states: the window mode and the hub screen made
// for it, the theme skin, the search boxes' prompts, the number-to-URI format and the
// telephony service's connection (problem-report listener, secure phone, video
// background). The framework's notifications reach these through the dispatch helper,
// on the UI thread.

#include "common/comboundary.h"
#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "common/uithreaddispatch.h"
#include "hubwindow/hubwindow.h"
#include "module/appearancetheme.h"
#include "module/lanterra.h"
#include "module/videobackgroundmode.h"
#include "oq/skincolorutils.h"
#include "oq/vexaapp.h"
#include "plekcoreutils/stringutils.h"
#include "pluginutils/commandmanager.h"
#include "pluginutils/pluginconfighelper.h"
#include "pluginutils/telephonyutils.h"
#include "quelvoutils/configutils.h"
#include "text/appearancedata.h"
#include "text/displayhelpers.h"

namespace {

constexpr UINT kSearchPromptString = 123;
constexpr UINT kSearchString = 143;
constexpr UINT kSearchRoomString = 259;
constexpr const wchar_t* kPhoneMode = L"phone_mode";
constexpr const char* kNumberToUriFormat =
    "<a class=\"quelvolink\" tooltip=\"korvathtel://$1\" onclick=\"quelvoEventHandle.clickQuelvoLink(event,  "
    "'korvathtel://$1', 'phoneProto')\">$2</a>";

bool IsLive(const SubscriptionHolder& holder) {
    const std::shared_ptr<QarnUnified::Connection> connection = holder.lock();
    return connection && connection->isConnected();
}

}  // namespace

// In "phone_mode" every call switches, also before sign-in; otherwise the switch waits
// until the user signed in and the tabs are ready.
void CLanterra::switchPluginToHubView() {
    HostLog({m_runtime, LogLevel::Info, "CLanterra::switchPluginToHubView"},
            L"Switching to hub view. Tabs are ready: ", m_tabsReady, L"; logged in: ", m_signedIn);
    const bool phoneMode = pluginutils::PluginConfigHelper::getConfig(GetConfigService(m_serviceFactory),
                                                                      ConfigKeys::ProductMode) == kPhoneMode;
    if (!phoneMode && !(m_tabsReady && m_signedIn)) {
        return;
    }
    if (m_lifecycleController) {
        m_lifecycleController->OnSwitchedToHubView();
    }
    if (m_hubWindow) {
        m_hubWindow->SwitchToHubView();
    }
}

// 0 minimises, 1 restores from the notification area, 2 closes as the system menu does.
HRESULT CLanterra::showHubWindow(DWORD, INT mode) try {
    if (!HasValidHubWindow()) {
        return S_OK;
    }
    switch (mode) {
        case 0:
            SendMessageW(m_hubWindow->m_hWnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            break;
        case 1:
            static_cast<CTrayIconImpl<CHubWindow>&>(*m_hubWindow).RestoreFromTray();
            break;
        case 2:
            SendMessageW(m_hubWindow->m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        default:
            break;
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::showHubWindow");
}

// Decided once per sign-in: the hub screen is made anew for the mode, and the mode and
// theme are reported to telemetry.
void CLanterra::switchWindowMode() {
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory);
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    const bool oneWindow = GetUXModel(system && system->isTeamMessagingMode(), config);
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::switchWindowMode"}, L"switchWindowMode is oneWindow : ",
            oneWindow);
    quelvoutils::ConfigUtils::UXModelConfig::SetIsOneWindow(oneWindow);
    if (m_hubWindow) {
        m_hubWindow->SetOneWindowMode(oneWindow);
        if (oneWindow) {
            pluginutils::CommandManager::instance()->addCommand(
                m_objects->CreateUpdateSizeCommand(*m_hubWindow));
        }
        RebuildHubScreen();
    }
    const AppearanceData appearance(oneWindow ? "Modern" : "Classic",
                                    AppearanceThemeName(SkinColorUtils::GetCurrentTheme()));
    appearance.send(GetTelemetryService(m_serviceFactory));
}

// Each of the hub screen's commands holds the old view, so all four go with it.
void CLanterra::RebuildHubScreen() {
    if (m_hubWindow->GetHubScreen()) {
        for (const char* command :
             {CommandNames::HubWindowShowDialpad, CommandNames::HubWindowCreateVoicemail,
              CommandNames::DisableCreateVoicemail, CommandNames::EnableCreateVoicemail}) {
            pluginutils::CommandManager::instance()->removeCommandByName(command);
        }
        m_hubWindow->DestroyHubScreenView();
    }
    m_hubWindow->CreateHubScreenView();
    m_hubWindow->RegisterTabShortcuts();
}

// Runs on the UI thread: the theme's change is posted there by the dispatch helper.
void CLanterra::ApplyThemeSkin() {
    OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(PluginModule::Instance(), nullptr,
                                                        SkinColorUtils::GetCurrentThemeSkinRes().c_str());
    if (m_hubWindow) {
        m_hubWindow->ApplyTheme();
    }
}

// The hub's prompt says what its search finds; while another plug-in shows its room-chat
// tab it searches rooms, and the docked window's prompt stays as it is.
void CLanterra::SetSearchBoxPromptText(bool isRoomChatTabShow) {
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::SetSearchBoxPromptText"},
            L"SetSearchBoxPromptText isRoomChatTabShow:", isRoomChatTabShow);
    if (!m_searchAreaHost) {
        return;
    }
    if (isRoomChatTabShow) {
        const std::wstring rooms = LocalizedText(kSearchRoomString);
        m_searchAreaHost->SetPromptText(m_hubSearchAreaId, rooms.c_str(),
                                        PlekCoreUtils::toString(rooms).c_str());
        return;
    }
    if (pluginutils::TelephonyUtils::isTamrokOrP2PEnabled()) {
        const com::Bstr hubPrompt = com::Bstr::Adopt(GetSearchPromptText());
        m_searchAreaHost->SetPromptText(m_hubSearchAreaId, hubPrompt.Get(), m_searchPrompt.c_str());
        const com::Bstr dockPrompt = com::Bstr::Adopt(GetSearchPromptText());
        m_searchAreaHost->SetPromptText(m_dockSearchAreaId, dockPrompt.Get(), m_searchPrompt.c_str());
        return;
    }
    const std::wstring search = LocalizedText(kSearchString);
    m_searchAreaHost->SetPromptText(m_hubSearchAreaId, search.c_str(), m_searchPrompt.c_str());
    m_searchAreaHost->SetPromptText(m_dockSearchAreaId, search.c_str(), m_searchPrompt.c_str());
}

// The caller frees the text; its narrow form is kept as the search prompt.
BSTR CLanterra::GetSearchPromptText() {
    const std::wstring prompt = LocalizedText(kSearchPromptString);
    m_searchPrompt = PlekCoreUtils::toString(prompt);
    return SysAllocString(prompt.c_str());
}

void CLanterra::onSwitchRoomChatTab(bool show) {
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::onSwitchRoomChatTab"},
            L"Switch room chat tab notify isShow:", show);
    const std::shared_ptr<IHubScreenView> hubScreen = m_hubWindow ? m_hubWindow->GetHubScreen() : nullptr;
    if (hubScreen && hubScreen->GetWindow() != nullptr) {
        hubScreen->OnSwitchRoomChatTab(show);
    }
    SetSearchBoxPromptText(show);
}

// Phone numbers become links only while "EnableConvertNumberToURI" is set and true.
void CLanterra::ApplyNumberToUriSetting() {
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory);
    if (!config || !m_impServicesSetter) {
        return;
    }
    const ConfigValuePtr value = config->getConfigValue(ConfigKeys::EnableConvertNumberToURI);
    const bool enabled = value->isDefined() && PlekCoreUtils::toBool(value->getValue());
    m_impServicesSetter->SetPhoneNumberReplacementFormat(enabled ? kNumberToUriFormat : "");
}

// Once the telephony service is connected the plug-in starts the problem-report
// listener (once), follows the device's secure mode and sets the video background. A
// later connected report while the device or its secure mode is followed changes
// nothing, so the device notifier is subscribed once also when no device was there at
// first. Any other status ends both subscriptions; the listener stays.
void CLanterra::OnTelephonyServiceConnectionStatusChanged() {
    const std::shared_ptr<QarnUnified::TelephonyService> telephony = GetTelephonyService(m_serviceFactory);
    if (!telephony) {
        return;
    }
    if (telephony->getConnectionStatus() != QarnUnified::TelephonyService::CONNECTED) {
        DisconnectSubscription(m_telephonyDeviceSubscription);
        DisconnectSubscription(m_securePhoneSubscription);
        return;
    }
    StartPrtListener();
    if (IsLive(m_securePhoneSubscription) || IsLive(m_telephonyDeviceSubscription)) {
        return;
    }
    DisconnectSubscription(m_telephonyDeviceSubscription);
    m_telephonyDeviceSubscription = telephony->getNotifiers()->getDeviceChangeNotifier()->connect(
        MakeWeakCallback(&CLanterra::WatchSecurePhoneSetting));
    WatchSecurePhoneSetting();
    ApplyVideoBackground(*telephony);
}

void CLanterra::StartPrtListener() {
    if (m_prtListener) {
        return;
    }
    m_prtListener = m_objects->CreatePrtListener(m_hubWindow ? m_hubWindow->m_hWnd : nullptr,
                                                 m_serviceFactory, m_runtime);
    if (m_prtListener) {
        m_prtListener->start();
    }
}

void CLanterra::ApplyVideoBackground(QarnUnified::TelephonyService& telephony) {
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory);
    if (!config) {
        return;
    }
    VideoBackgroundSettings settings;
    if (const ConfigValuePtr enable = config->getConfigValue(ConfigKeys::EnableBlurVideoBackground);
        enable->isDefined()) {
        settings.enableBlur = enable->getValue();
    }
    settings.blurValue = config->getConfigValue(ConfigKeys::BlurVideoBackgroundValue)->getValue();
    settings.virtualEnvironment = pluginutils::TelephonyUtils::isVirtualEnv(m_serviceFactory);
    const QarnUnified::TelephonyService::VideoBackgroundMode mode = VideoBackgroundMode(settings);
    telephony.setVideoBackgroundMode(mode);
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::OnTelephonyServiceConnectionStatusChanged"},
            mode == QarnUnified::TelephonyService::BLUR_PERFORMANCE_STRONGEST
                ? L"Set my video background mode:  BlurPerformanceStrongest"
                : L"Set my video background mode:  off");
}

std::shared_ptr<QarnUnified::TelephonyDevice> CLanterra::TelephonyDevice() const {
    const std::shared_ptr<QarnUnified::TelephonyService> telephony = GetTelephonyService(m_serviceFactory);
    return telephony ? telephony->getDevice(0) : nullptr;
}

void CLanterra::WatchSecurePhoneSetting() {
    const std::shared_ptr<QarnUnified::TelephonyDevice> device = TelephonyDevice();
    if (!device) {
        return;
    }
    DisconnectSubscription(m_securePhoneSubscription);
    m_securePhoneSubscription = device->getNotifiers()->getSecurePhoneNotifier()->connect(
        MakeWeakCallback(&CLanterra::onIsSoftphoneSecurePhoneChanged));
    onIsSoftphoneSecurePhoneChanged();
}

std::function<void()> CLanterra::MakeWeakCallback(void (CLanterra::*member)()) {
    return MakeUiThreadCallback(std::weak_ptr<CLanterra>(m_self), member);
}
