// CLanterra: the switch to the hub view and what the start-up and the login hand-shake
// need of the hub's other operations: the hub window shown, minimised or closed, the
// hub screen made, the search prompt, the number-to-URI format and the secure-phone
// watch. Choosing the window mode, the theme skin, the search boxes' prompts and the
// rest of the telephony reactions come with the hub interfaces; until then those steps
// are skipped with a log line.

#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/servicelookup.h"
#include "common/uithreaddispatch.h"
#include "hubwindow/hubwindow.h"
#include "module/lanterra.h"
#include "plekcoreutils/stringutils.h"
#include "pluginutils/pluginconfighelper.h"

namespace {

constexpr UINT kSearchPromptString = 123;
constexpr const wchar_t* kPhoneMode = L"phone_mode";
constexpr const char* kNumberToUriFormat =
    "<a class=\"quelvolink\" tooltip=\"korvathtel://$1\" onclick=\"quelvoEventHandle.clickQuelvoLink(event,  "
    "'korvathtel://$1', 'phoneProto')\">$2</a>";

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
HRESULT CLanterra::showHubWindow(DWORD, INT mode) {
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
}

// The hub screen is made once, the first time the hub is ready.
void CLanterra::switchWindowMode() {
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::switchWindowMode"},
            L"The window mode is not available yet; the hub screen is made as it is.");
    if (m_hubWindow && !m_hubWindow->GetHubScreen()) {
        m_hubWindow->CreateHubScreenView();
        m_hubWindow->RegisterTabShortcuts();
    }
}

void CLanterra::ApplyThemeSkin() {
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::ApplyThemeSkin"},
            L"The theme skin is not available yet; skipped.");
}

void CLanterra::SetSearchBoxPromptText(bool isRoomChatTabShow) {
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::SetSearchBoxPromptText"},
            L"SetSearchBoxPromptText isRoomChatTabShow:", isRoomChatTabShow,
            L"; the search prompts are not available yet; skipped.");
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

// Once the telephony service is connected the plug-in follows the device's secure mode;
// a later connected report while that is followed changes nothing. The problem-report
// listener and the video background come with the hub interfaces.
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
    const std::shared_ptr<QarnUnified::Connection> securePhone = m_securePhoneSubscription.lock();
    if (securePhone && securePhone->isConnected()) {
        return;
    }
    DisconnectSubscription(m_telephonyDeviceSubscription);
    m_telephonyDeviceSubscription = telephony->getNotifiers()->getDeviceChangeNotifier()->connect(
        MakeWeakCallback(&CLanterra::WatchSecurePhoneSetting));
    WatchSecurePhoneSetting();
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
