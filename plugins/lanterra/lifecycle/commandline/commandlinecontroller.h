#pragma once
// Turns the command lines that the client utility library relays ("--userpass",
// "--argFile", "--autologin") into credentials and keeps them until the
// user-name-and-password screen is ready: credentials that arrive before the screen
// exists, or while the user's own credentials are being tried, wait; those that arrive
// after a sign-in with the screen's credentials are ignored. A command line that gives no
// credentials keeps what an earlier one gave.

#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "lifecycle/commandline/commandlinecredentials.h"
#include "lifecycle/commandline/icommandlinecontroller.h"
#include "quelvoutils/commandlineobserver.h"
#include "secure/securestring.h"
#include "signin/observableobject.h"

class CommandLineController final : public ICommandLineController,
                                    public quelvoutils::CommandLineObserver,
                                    public ObservableObject,
                                    public std::enable_shared_from_this<CommandLineController> {
public:
    // Where the sign-in screen stands.
    enum Stage {
        NothingYet = 0,
        ScreenCreated = 1,
        CredentialsEntered = 2,
        CredentialsAccepted = 3,
        Filled = 4
    };

    // Empty without a runtime; otherwise listens for command lines at once.
    static std::shared_ptr<CommandLineController> Create(IPluginRuntime* runtime);
    explicit CommandLineController(IPluginRuntime* runtime);
    // The process's relay outlives the library: the controller takes its entry out.
    ~CommandLineController() override;

    void OnScreenCreated() override;
    void OnCredentialsEntered() override;
    void OnCredentialsAccepted() override;
    void OnCredentialsFilled() override;
    void ListenForCommandLine() override;

    void OnCommandLine(const std::string& commandLine, const std::string& userPassValue) override;
    void OnCommandLineReceived(const std::string& commandLine, const qarn::SecureString& userPass);

    // Hands the kept credentials to the observers once and drops them; without
    // credentials it does nothing.
    void LoginFromCommandLine();

    int stage() const { return m_stage; }
    bool pending() const { return m_pending; }

private:
    bool ParseCommandLine(const std::string& commandLine, const qarn::SecureString& userPass);
    bool ReadArgumentFile(const std::string& argFileValue, qarn::SecureString& userPass) const;
    bool getUserNamePasswordFromCommandLine(const qarn::SecureString& userPass, bool autoLogin);
    void HandOverWhenPending();

    int m_stage = NothingYet;
    IPluginRuntime* m_runtime;
    bool m_pending = false;
    std::shared_ptr<CommandLineCredentials> m_credentials;
    bool m_autoLogin = false;
};
