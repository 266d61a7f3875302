#pragma once
// The controller of the user-name-and-password screen. It fills the screen for the
// authenticator the framework asks credentials for (stored user name, remembered
// password, prompt, forgot-password link, read-only user name), hands what the user
// enters to the framework's sign-in, refuses a silent switch to another account, and
// carries the credentials of a command line with their retry budget: their password goes
// to the framework's typed-password sign-in (it is never put into an edit), and with
// automatic sign-in the screen submits them once by itself when it is filled.

#include <cstdint>
#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "lifecycle/commandline/icommandlinecontroller.h"
#include "lifecycle/commandline/icommandlinecontrollerobserver.h"
#include "qarn/configservice.h"
#include "qarn/systemservice.h"
#include "secure/securestring.h"
#include "signin/iauthenticationscreencontroller.h"
#include "signin/observableobject.h"
#include "signin/password/inormalauthenticationscreenview.h"
#include "signin/password/inormalauthenticationscreenviewobserver.h"
#include "signin/password/isimplecredentials.h"
#include "text/iresourceloader.h"

class NormalAuthenticationScreenController final
    : public IAuthenticationScreenController,
      public INormalAuthenticationScreenViewObserver,
      public ICommandLineControllerObserver,
      public ObservableObject,
      public std::enable_shared_from_this<NormalAuthenticationScreenController> {
public:
    // The credentials a command line handed over.
    struct CmdCredentials {
        std::string userName;
        qarn::SecureString password;
        // 1 when the command line asked for automatic sign-in, else 0; lowered by each
        // error message.
        std::int32_t retryBudget = 0;
        // The automatic submit has happened.
        bool submitted = false;
    };

    // Empty when any input is missing.
    static std::shared_ptr<NormalAuthenticationScreenController> Create(
        std::shared_ptr<INormalAuthenticationScreenView> view,
        std::shared_ptr<ICommandLineController> commandLineController,
        std::shared_ptr<Resource::IResourceLoader> resourceLoader,
        std::shared_ptr<QarnUnified::SystemService> systemService,
        std::shared_ptr<QarnUnified::ConfigService> configService, IPluginRuntime* runtime);

    NormalAuthenticationScreenController(std::shared_ptr<INormalAuthenticationScreenView> view,
                                         std::shared_ptr<ICommandLineController> commandLineController,
                                         std::shared_ptr<Resource::IResourceLoader> resourceLoader,
                                         std::shared_ptr<QarnUnified::SystemService> systemService,
                                         std::shared_ptr<QarnUnified::ConfigService> configService,
                                         IPluginRuntime* runtime);

    // IAuthenticationScreenController
    void ShowMessage(int type, const std::wstring& text) override;
    void HideMessage() override;
    void ProcessCurrentAuthenticationCredentials() override;
    void FillAuthenticationCredentials(std::uint32_t authenticatorId, bool autoLogin,
                                       bool submitOnEntry) override;
    void DisplayAuthenticationCredentialsSuccessful() override;
    std::shared_ptr<IView> GetView() override;

    // INormalAuthenticationScreenViewObserver
    void OnMessagePressed() override;
    void OnViewCreated() override;
    void OnCredentialsEntered(const std::wstring& userName, const qarn::SecureString& password) override;
    void OnForgotPasswordPressed() override;
    void OnManualSettingsPressed() override;
    void OnUsernameChanged() override;
    void OnUsernameFocusLost() override {}

    // ICommandLineControllerObserver
    void OnCommandLineCredentials(const std::wstring& userName, const qarn::SecureString& password,
                                  bool autoLogin) override;

    // The credentials the screen works from; none while no authenticator was asked for.
    std::shared_ptr<ISimpleCredentials> GetCurrentCredentials();
    bool IsWaiting() const { return m_waiting; }
    const std::shared_ptr<CmdCredentials>& commandLineCredentials() const { return m_cmdCredentials; }

private:
    bool ProcessUsernameChanged();
    void SignIn(const std::wstring& userName, const qarn::SecureString& password);
    std::wstring CurrentForgotPasswordUrl();
    void UpdateForgotPasswordLink();
    void FillPrompt();
    bool IsUsernameReadOnly(const std::wstring& userName, bool lockable);
    void CopyEmailUserIdWhenNeeded(const std::shared_ptr<ISimpleCredentials>& credentials);
    void SubmitCommandLineCredentialsOnce(const std::shared_ptr<ISimpleCredentials>& credentials);
    std::wstring ConfigText(const wchar_t* key) const;

    std::wstring m_filledUserName;
    bool m_submitMark = true;
    std::uint32_t m_authenticatorId = 0;
    std::shared_ptr<INormalAuthenticationScreenView> m_view;
    std::shared_ptr<ICommandLineController> m_commandLineController;
    std::shared_ptr<QarnUnified::SystemService> m_systemService;
    std::shared_ptr<QarnUnified::ConfigService> m_configService;
    std::shared_ptr<Resource::IResourceLoader> m_resourceLoader;
    IPluginRuntime* m_runtime;
    bool m_waiting = false;
    std::shared_ptr<CmdCredentials> m_cmdCredentials;
};
