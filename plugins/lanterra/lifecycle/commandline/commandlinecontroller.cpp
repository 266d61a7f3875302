/*
 * Takes credentials from relayed command lines, holds at most one set, and passes it to the
 * observers when the sign-in screen can use it. A command line goes through parsing, which prefers
 * a direct value to an argument file, and a successful parse sets the pending flag. The screen's
 * reports move the stage, and hand-over happens either when the command line arrives or when a
 * later stage report finds the flag set. Stage, flag and credentials are plain members without a
 * lock.
 */
#include "lifecycle/commandline/commandlinecontroller.h"

#include "common/hostlog.h"
#include "lifecycle/commandline/commandlineargumentfile.h"
#include "lifecycle/commandline/commandlineuserpass.h"
#include "lifecycle/commandline/icommandlinecontrollerobserver.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/commandlinehelper.h"
#include "quelvoutils/secureerasestring.h"
#include "quelvoutils/stringutils.h"

using quelvoutils::CommandLineHelper;

std::shared_ptr<CommandLineController> CommandLineController::Create(IPluginRuntime* runtime) {
    if (runtime == nullptr) {
        return nullptr;
    }
    // Registration waits until make_shared has returned, because shared_from_this throws while no
    // shared pointer owns the object yet, as in the constructor.
    auto controller = std::make_shared<CommandLineController>(runtime);
    controller->ListenForCommandLine();
    return controller;
}

CommandLineController::CommandLineController(IPluginRuntime* runtime) : m_runtime(runtime) {}

CommandLineController::~CommandLineController() {
    // The last owner has gone, so shared_from_this would throw here. The weak pointer has expired
    // and cannot be locked, but it still shares its control block with the registered one.
    CommandLineHelper::stopListeningForCommandLine(
        std::weak_ptr<quelvoutils::CommandLineObserver>(weak_from_this()));
}

void CommandLineController::ListenForCommandLine() {
    CommandLineHelper::listenForCommandLine(
        std::weak_ptr<quelvoutils::CommandLineObserver>(shared_from_this()));
}

// The relay's plain copies are overwritten when this returns: the "--userpass" value is
// taken into a secure string at once.
void CommandLineController::OnCommandLine(const std::string& commandLine, const std::string& userPassValue) {
    OnCommandLineReceived(commandLine, qarn::SecureString(userPassValue));
}

void CommandLineController::OnCommandLineReceived(const std::string& commandLine,
                                                  const qarn::SecureString& userPass) {
    HostLog({m_runtime, LogLevel::Detail, "CommandLineController::OnCommandLineReceived"},
            L"Login from command line event");
    if (m_stage == CredentialsAccepted) {
        return;
    }
    if (!ParseCommandLine(commandLine, userPass)) {
        return;
    }
    m_pending = true;
    // In NothingYet and CredentialsEntered the flag stays set, and OnScreenCreated or
    // OnCredentialsFilled hands the credentials over later.
    if (m_stage == ScreenCreated || m_stage == Filled) {
        LoginFromCommandLine();
    }
}

bool CommandLineController::ParseCommandLine(const std::string& commandLine,
                                             const qarn::SecureString& userPass) {
    std::string argFile;
    const bool hasArgFile = CommandLineHelper::extractParameter(commandLine, "--argFile", argFile) >= 0;
    if (!hasArgFile && userPass.isEmpty()) {
        return false;
    }
    std::string autoLoginValue;
    CommandLineHelper::extractParameter(commandLine, "--autologin", autoLoginValue);
    std::wstring wideAutoLogin = PlekCoreUtils::toWideString(autoLoginValue);
    // The value is compared with its equals sign, in any case: "=TRUE" turns auto-login on, while
    // "true", "=1" or a missing argument leaves it off.
    const bool autoLogin = quelvoutils::caseInsensitiveStringEquals(wideAutoLogin, L"=true");
    quelvoutils::secureEraseString(wideAutoLogin);
    quelvoutils::secureEraseString(autoLoginValue);
    // A direct value wins, and the argument file is then not even opened.
    if (!userPass.isEmpty()) {
        return getUserNamePasswordFromCommandLine(userPass, autoLogin);
    }
    qarn::SecureString fromFile;
    if (!ReadArgumentFile(argFile, fromFile)) {
        // The empty value has no "=" at its start, so it parses to no credentials: the failure is
        // logged, false comes back and earlier credentials stay.
        return getUserNamePasswordFromCommandLine(qarn::SecureString(), autoLogin);
    }
    return getUserNamePasswordFromCommandLine(fromFile, autoLogin);
}

bool CommandLineController::ReadArgumentFile(const std::string& argFileValue,
                                             qarn::SecureString& userPass) const {
    if (!argFileValue.starts_with('=')) {
        return false;
    }
    // The equals sign is cut off, so "=login.txt" opens "login.txt". The leading :: is needed to
    // reach the free function, which this method's own name hides.
    ArgumentFileRead file = ::ReadArgumentFile(argFileValue.substr(1));
    if (!file.read) {
        HostLog({m_runtime, LogLevel::Warning, "CommandLineController::ReadArgumentFile"},
                L"The argument file is not read: ", PlekCoreUtils::toWideString(file.refusal), L".");
        return false;
    }
    userPass = file.userPass;
    return true;
}

// Credentials are kept only when the value gives them; a value that does not keeps
// what an earlier command line gave, with its auto-login choice.
bool CommandLineController::getUserNamePasswordFromCommandLine(const qarn::SecureString& userPass,
                                                               bool autoLogin) {
    UserPassRead read = ParseUserPassValue(userPass);
    if (!read.credentials) {
        const char* method = "CommandLineController::getUserNamePasswordFromCommandLine";
        // Only a value of the right form has a refusal: "=joe:" logs just the general line below,
        // while a password with a zero byte logs both.
        if (!read.refusal.empty()) {
            HostLog({m_runtime, LogLevel::Warning, method}, L"The command-line credentials are refused: ",
                    read.refusal, L".");
        }
        HostLog({m_runtime, LogLevel::Info, method},
                L"Empty or invalid username and password entered from command line.");
        return false;
    }
    m_credentials = std::move(read.credentials);
    m_autoLogin = autoLogin;
    return true;
}

void CommandLineController::LoginFromCommandLine() {
    HostLog({m_runtime, LogLevel::Detail, "CommandLineController::LoginFromCommandLine"},
            L"Login from command line");
    m_pending = false;
    if (!m_credentials) {
        return;
    }
    // Moving empties the member before the observers run, so a nested call finds nothing to hand
    // over twice. The local pointer keeps the name and password alive during the notification.
    const std::shared_ptr<CommandLineCredentials> credentials = std::move(m_credentials);
    Notify(&ICommandLineControllerObserver::OnCommandLineCredentials, credentials->userName,
           credentials->password, m_autoLogin);
}

void CommandLineController::HandOverWhenPending() {
    if (m_pending) {
        LoginFromCommandLine();
    }
}

void CommandLineController::OnScreenCreated() {
    m_stage = ScreenCreated;
    HandOverWhenPending();
}

void CommandLineController::OnCredentialsEntered() { m_stage = CredentialsEntered; }

void CommandLineController::OnCredentialsAccepted() {
    m_stage = CredentialsAccepted;
    // Without this, the next OnScreenCreated or OnCredentialsFilled would hand over credentials
    // that had waited through a successful sign-in.
    m_pending = false;
}

void CommandLineController::OnCredentialsFilled() {
    m_stage = Filled;
    HandOverWhenPending();
}
