#pragma once
// The controller of the advanced server settings dialog. When the dialog opens it reads
// the framework's manual connection settings (automatic, or an account type with its
// default or listed servers) and fills the dialog; while it is open it records what the
// user chooses; Save writes the choice into the framework and reports
// OnManualConnectionSettingsApplied, Cancel forgets it and reports
// OnManualConnectionSettingsDismissed.
//
// Only the account type chosen last counts: addresses typed for another type are
// forgotten when the type changes. Its default-or-listed choice is the one the user
// made, else the account's own, so an address typed into the listed servers that the
// dialog showed is written.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "qarn/configservice.h"
#include "qarn/systemservice.h"
#include "signin/advancedsettings/imanualsettingscontroller.h"
#include "signin/advancedsettings/imanualsettingsview.h"
#include "signin/advancedsettings/imanualsettingsviewobserver.h"
#include "signin/observableobject.h"
#include "text/iresourceloader.h"

class ManualSettingsController final : public IManualSettingsController,
                                       public IManualSettingsViewObserver,
                                       public ObservableObject,
                                       public std::enable_shared_from_this<ManualSettingsController> {
public:
    // Empty when any input is missing; otherwise the controller observes the view.
    static std::shared_ptr<ManualSettingsController> Create(
        IPluginRuntime* runtime, std::shared_ptr<IManualSettingsView> view,
        std::shared_ptr<QarnUnified::SystemService> system,
        std::shared_ptr<QarnUnified::ConfigService> config,
        std::shared_ptr<Resource::IResourceLoader> resourceLoader);
    ManualSettingsController(std::shared_ptr<IManualSettingsView> view,
                             std::shared_ptr<QarnUnified::SystemService> system,
                             std::shared_ptr<QarnUnified::ConfigService> config,
                             std::shared_ptr<Resource::IResourceLoader> resourceLoader,
                             IPluginRuntime* runtime);

    std::shared_ptr<IModalDialogWindow> GetView() override { return m_view; }

    void OnViewInitialized() override;
    void OnSettingsReset() override { Reset(); }
    void OnAutomaticSelected(bool checked) override { m_automatic = checked; }
    void OnAccountSelected(std::shared_ptr<QarnUnified::ManualAccount> account) override;
    void OnDefaultServersSelected(std::shared_ptr<QarnUnified::ManualAccount> account,
                                  bool useDefault) override;
    void OnServerAddressChanged(std::shared_ptr<QarnUnified::ManualAccount> account,
                                std::shared_ptr<QarnUnified::ManualServer> server,
                                const std::wstring& address) override;
    void OnSaved() override;
    void OnCancelled() override;
    void OnIpModeChanged(std::string ipMode) override;

private:
    void Refresh();
    void Reset();
    bool IsCurrentType(const std::shared_ptr<QarnUnified::ManualAccount>& account) const;
    std::string ReadIpMode() const;
    void WriteAccount(QarnUnified::ManualConnectionSettings& settings);

    bool m_automatic = true;
    std::shared_ptr<QarnUnified::ManualAccount> m_currentAccount;
    std::map<std::shared_ptr<QarnUnified::ManualServer>, std::wstring> m_editedAddresses;
    std::map<std::int32_t, bool> m_defaultServerChoices;
    bool m_ipModeChanged = false;
    std::string m_ipMode;
    std::shared_ptr<IManualSettingsView> m_view;
    std::shared_ptr<QarnUnified::SystemService> m_system;
    std::shared_ptr<QarnUnified::ConfigService> m_config;
    std::shared_ptr<Resource::IResourceLoader> m_resourceLoader;
    IPluginRuntime* m_runtime;
};
