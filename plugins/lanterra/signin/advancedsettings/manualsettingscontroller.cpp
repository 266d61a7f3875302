/*
 * Holds the user's choices between the opening of the dialog and its closing. OnViewInitialized
 * reads the stored settings through Refresh and hands them to the view; the view's callbacks then
 * change members here and nothing in the framework. OnSaved turns those members into writes,
 * through WriteAccount for a manual account, and OnCancelled drops the account choice and the
 * typed addresses. A null current account stands for automatic, both when read and when written.
 */
#include "signin/advancedsettings/manualsettingscontroller.h"

#include <utility>

#include "com/bstrholder.h"
#include "plekcoreutils/stringutils.h"
#include "signin/advancedsettings/imanualsettingscontrollerobserver.h"
#include "signin/screencontrollerfactory.h"

namespace {

constexpr const wchar_t* kIpModeKey = L"IP_MODE";
constexpr const char* kDefaultIpMode = "IPV4_ONLY";
constexpr const wchar_t* kMainIcon = L"MainIcon";
constexpr UINT kTitle = 212;

}  // namespace

std::shared_ptr<ManualSettingsController> ManualSettingsController::Create(
    IPluginRuntime* runtime, std::shared_ptr<IManualSettingsView> view,
    std::shared_ptr<QarnUnified::SystemService> system, std::shared_ptr<QarnUnified::ConfigService> config,
    std::shared_ptr<Resource::IResourceLoader> resourceLoader) {
    if (runtime == nullptr || !view || !system || !config || !resourceLoader) {
        return nullptr;
    }
    return MakeScreenController<ManualSettingsController, IManualSettingsViewObserver>(
        view, std::move(system), std::move(config), std::move(resourceLoader), runtime);
}

ManualSettingsController::ManualSettingsController(std::shared_ptr<IManualSettingsView> view,
                                                   std::shared_ptr<QarnUnified::SystemService> system,
                                                   std::shared_ptr<QarnUnified::ConfigService> config,
                                                   std::shared_ptr<Resource::IResourceLoader> resourceLoader,
                                                   IPluginRuntime* runtime)
    : m_view(std::move(view)),
      m_system(std::move(system)),
      m_config(std::move(config)),
      m_resourceLoader(std::move(resourceLoader)),
      m_runtime(runtime) {}

void ManualSettingsController::OnViewInitialized() {
    ManualSettingsIcon icon;
    const com::Bstr iconName(kMainIcon);
    const HRESULT found = m_runtime->GetHostIcon(iconName.Get(), &icon.module, &icon.resourceId);
    if (SUCCEEDED(found)) {
        m_view->SetIcon(icon);
        m_view->SetIpMode(ReadIpMode());
    }
    // Must come before Populate, which gets the m_currentAccount that Refresh has just read.
    Refresh();
    const auto settings = m_system->GetManualConnectionSettings();
    if (settings) {
        m_view->Populate(settings->GetAccounts(), m_currentAccount);
    }
    m_view->SetTitle(m_resourceLoader->getResource(kTitle, {})->getText());
}

std::string ManualSettingsController::ReadIpMode() const {
    const auto value = m_config->getConfigValue(kIpModeKey);
    // A key that is absent and one that is present but undefined both give the default mode.
    if (!value || !value->isDefined()) {
        return kDefaultIpMode;
    }
    return PlekCoreUtils::toString(value->getValue());
}

void ManualSettingsController::Refresh() {
    // Clears what an earlier opening left, so old addresses can't be saved with the account read
    // below.
    Reset();
    const auto settings = m_system->GetManualConnectionSettings();
    m_currentAccount = settings ? settings->GetCurrentAccount() : nullptr;
    m_automatic = m_currentAccount == nullptr;
    if (m_currentAccount) {
        // Seeds the choice with the account's own setting, so WriteAccount finds an entry for this
        // type even if the user touches neither radio button.
        m_defaultServerChoices[m_currentAccount->GetType()] = m_currentAccount->UsesDefaultServers();
    }
}

void ManualSettingsController::Reset() {
    m_editedAddresses.clear();
    m_automatic = true;
    m_currentAccount.reset();
}

// Compares types, not pointers. With no account chosen or a null argument it is false, so the
// callbacks that ask it record nothing.
bool ManualSettingsController::IsCurrentType(
    const std::shared_ptr<QarnUnified::ManualAccount>& account) const {
    return m_currentAccount && account && account->GetType() == m_currentAccount->GetType();
}

void ManualSettingsController::OnAccountSelected(std::shared_ptr<QarnUnified::ManualAccount> account) {
    // The map is keyed by server alone and WriteAccount writes all of it, so entries of the
    // previous account must go before the new one is taken. The automatic flag is left to
    // OnAutomaticSelected.
    m_editedAddresses.clear();
    m_currentAccount = std::move(account);
}

void ManualSettingsController::OnDefaultServersSelected(std::shared_ptr<QarnUnified::ManualAccount> account,
                                                        bool useDefault) {
    if (IsCurrentType(account)) {
        m_defaultServerChoices[account->GetType()] = useDefault;
    }
}

void ManualSettingsController::OnServerAddressChanged(std::shared_ptr<QarnUnified::ManualAccount> account,
                                                      std::shared_ptr<QarnUnified::ManualServer> server,
                                                      const std::wstring& address) {
    if (IsCurrentType(account) && server) {
        // A later change to the same server replaces the earlier text, so Save writes the last
        // one: "a", then "ab", leaves "ab".
        m_editedAddresses[std::move(server)] = address;
    }
}

void ManualSettingsController::OnSaved() {
    const auto settings = m_system->GetManualConnectionSettings();
    // Automatic wins over m_currentAccount, which still holds the account when the user picked one
    // and then went back to "Automatic".
    if (settings && m_automatic) {
        settings->SetCurrentAccount(nullptr);
    } else if (settings && m_currentAccount) {
        WriteAccount(*settings);
    }
    if (m_ipModeChanged && m_config) {
        m_config->setConfigValue(kIpModeKey, PlekCoreUtils::toWideString(m_ipMode));
        // Cleared so that a later Save without a new choice does not write the mode again.
        m_ipModeChanged = false;
    }
    Notify(&IManualSettingsControllerObserver::OnManualConnectionSettingsApplied);
}

// Without a choice of the user the account keeps its own default-or-listed setting.
void ManualSettingsController::WriteAccount(QarnUnified::ManualConnectionSettings& settings) {
    const auto choice = m_defaultServerChoices.find(m_currentAccount->GetType());
    const bool useDefault =
        choice != m_defaultServerChoices.end() ? choice->second : m_currentAccount->UsesDefaultServers();
    m_currentAccount->SetUseDefaultServers(useDefault);
    if (!useDefault) {
        // Addresses typed before the user went back to the default servers are not written.
        for (const auto& [server, address] : m_editedAddresses) {
            server->SetAddress(PlekCoreUtils::toString(address));
        }
    }
    settings.SetCurrentAccount(m_currentAccount);
}

void ManualSettingsController::OnCancelled() {
    Reset();
    Notify(&IManualSettingsControllerObserver::OnManualConnectionSettingsDismissed);
}

void ManualSettingsController::OnIpModeChanged(std::string ipMode) {
    m_ipMode = std::move(ipMode);
    m_ipModeChanged = true;
}
