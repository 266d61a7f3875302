/*
 * Runs the user-name-and-password screen between its view, the command-line controller and the
 * framework's sign-in. A fill picks the current credentials, puts them into the view and may
 * submit them at once; an entry from the view passes the check for a changed user name before it
 * reaches SignIn. m_waiting ties these paths together: a fill or a message sets it, and handing
 * over credentials, success or a request for manual settings clears it. While it is clear,
 * ProcessCurrentAuthenticationCredentials submits nothing and new command-line credentials are
 * kept for the next fill.
 */
#include "signin/password/normalauthenticationscreencontroller.h"

#include <cstring>
#include <string_view>
#include <utility>

#include "common/hostlog.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/stringutils.h"
#include "quelvoutils/urlutils.h"
#include "signin/iauthenticationscreencontrollerobserver.h"
#include "signin/password/authenticationprompt.h"
#include "signin/password/forgotpasswordurl.h"
#include "signin/password/simplecredentials.h"
#include "signin/screencontrollerfactory.h"
#include "win32/shellexecute.h"

namespace {

// forgotpasswordurl.cpp has its own constant for this id and AuthenticationPromptStringId a case
// for it; a change has to reach all three.
constexpr std::uint32_t kCloudAuthenticator = 1201;
constexpr int kShowNormal = 1;

}  // namespace

std::shared_ptr<NormalAuthenticationScreenController> NormalAuthenticationScreenController::Create(
    std::shared_ptr<INormalAuthenticationScreenView> view,
    std::shared_ptr<ICommandLineController> commandLineController,
    std::shared_ptr<Resource::IResourceLoader> resourceLoader,
    std::shared_ptr<QarnUnified::SystemService> systemService,
    std::shared_ptr<QarnUnified::ConfigService> configService, IPluginRuntime* runtime) {
    if (!view || !commandLineController || !resourceLoader || !systemService || !configService ||
        runtime == nullptr) {
        return nullptr;
    }
    auto controller =
        MakeScreenController<NormalAuthenticationScreenController, INormalAuthenticationScreenViewObserver>(
            view, commandLineController, std::move(resourceLoader), std::move(systemService),
            std::move(configService), runtime);
    // This needs the finished shared pointer, so it cannot move into the constructor. The observer
    // is passed as a weak pointer, so the registration adds no ownership cycle to the controller's
    // own strong pointer to commandLineController.
    AddObserverAs<ICommandLineControllerObserver>(*commandLineController, controller);
    return controller;
}

// The runtime is a plain pointer that is used without further checks, so it has to outlive the
// controller.
NormalAuthenticationScreenController::NormalAuthenticationScreenController(
    std::shared_ptr<INormalAuthenticationScreenView> view,
    std::shared_ptr<ICommandLineController> commandLineController,
    std::shared_ptr<Resource::IResourceLoader> resourceLoader,
    std::shared_ptr<QarnUnified::SystemService> systemService,
    std::shared_ptr<QarnUnified::ConfigService> configService, IPluginRuntime* runtime)
    : m_view(std::move(view)),
      m_commandLineController(std::move(commandLineController)),
      m_systemService(std::move(systemService)),
      m_configService(std::move(configService)),
      m_resourceLoader(std::move(resourceLoader)),
      m_runtime(runtime) {}

std::shared_ptr<IView> NormalAuthenticationScreenController::GetView() { return m_view; }

// An error while command-line credentials are tried uses up their budget; while some is
// left the screen is filled again.
void NormalAuthenticationScreenController::ShowMessage(int type, const std::wstring& text) {
    // After a failed attempt this opens the screen for another one: SignIn was reached with the
    // flag cleared, and ProcessCurrentAuthenticationCredentials submits only while it is set.
    m_waiting = true;
    m_view->ShowMessage(type, text);
    m_commandLineController->OnCredentialsFilled();
    if (type != IMessageDisplay::Error || !m_cmdCredentials) {
        return;
    }
    // The budget stops at 0. With automatic sign-in it starts at 1, so the first error makes it 0:
    // the command-line credentials stay current, but they are no longer submitted by themselves.
    m_cmdCredentials->retryBudget = m_cmdCredentials->retryBudget > 0 ? m_cmdCredentials->retryBudget - 1 : 0;
    if (m_cmdCredentials->retryBudget > 0) {
        FillAuthenticationCredentials(m_authenticatorId, true, m_submitMark);
    }
}

void NormalAuthenticationScreenController::HideMessage() { m_view->HideMessage(); }

void NormalAuthenticationScreenController::ProcessCurrentAuthenticationCredentials() {
    HostLog({m_runtime, LogLevel::Detail,
             "NormalAuthenticationScreenController::ProcessCurrentAuthenticationCredentials"},
            L"Processing Credentials");
    const std::wstring userName = m_view->GetUsername();
    const qarn::SecureString password = m_view->GetPassword();
    // Once an entry has been handed to the sign-in, a repeated call does nothing until a fill or a
    // message sets the flag again.
    if (m_waiting) {
        OnCredentialsEntered(userName, password);
    }
    HostLog({m_runtime, LogLevel::Detail,
             "NormalAuthenticationScreenController::ProcessCurrentAuthenticationCredentials"},
            L"Exit ProcessCurrentAuthenticationCredentials");
}

void NormalAuthenticationScreenController::FillAuthenticationCredentials(std::uint32_t authenticatorId,
                                                                         bool autoLogin, bool submitOnEntry) {
    const LogSite trace{m_runtime, LogLevel::Trace,
                        "NormalAuthenticationScreenController::FillAuthenticationCredentials"};
    HostLog(trace, L"Filling Authentication Credentials for ", authenticatorId, L", autoLogin: ", autoLogin);
    // Stored first, because the choice of credentials, the prompt and the forgot-password address
    // all read the member.
    m_authenticatorId = authenticatorId;
    m_submitMark = submitOnEntry;
    const std::shared_ptr<ISimpleCredentials> credentials = GetCurrentCredentials();
    std::wstring userName;
    bool verified = false;
    bool lockable = false;
    const bool found = credentials && credentials->IsStored();
    if (!credentials) {
        HostLog({m_runtime, LogLevel::Error,
                 "NormalAuthenticationScreenController::FillAuthenticationCredentials"},
                L"No credentials for current authenticator");
    } else {
        userName = PlekCoreUtils::toWideString(credentials->GetUserName());
        verified = credentials->IsVerified();
        lockable = credentials->CanLockUsername();
        m_waiting = true;
        HostLog(trace, L"Credentials found. RememberMe: ", found, L", verified: ", verified);
    }
    // ProcessUsernameChanged compares the edit with this name. It stays empty when the credentials
    // have no user name, which turns that check off.
    m_filledUserName = userName;
    FillPrompt();
    m_view->SetUsername(userName);
    m_view->SetUsernameReadOnly(IsUsernameReadOnly(userName, lockable));
    m_view->SetDummyPasswordMode(verified);
    HostLog(trace, L"Credentials Rembered: ", found);
    // This reads the user name back from the view, so it has to follow SetUsername.
    UpdateForgotPasswordLink();
    HostLog(trace, L"Display credentials normally");
    CopyEmailUserIdWhenNeeded(credentials);
    m_view->FocusFirstEmptyField();
    // Set even without credentials, since the user can now type some. It has to come before the
    // automatic submit, which would otherwise be dropped by
    // ProcessCurrentAuthenticationCredentials.
    m_waiting = true;
    m_commandLineController->OnCredentialsFilled();
    SubmitCommandLineCredentialsOnce(credentials);
    HostLog(
        {m_runtime, LogLevel::Detail, "NormalAuthenticationScreenController::FillAuthenticationCredentials"},
        L"Exit FillAuthenticationCredentials");
}

void NormalAuthenticationScreenController::FillPrompt() {
    const auto prompt = m_resourceLoader->getResource(AuthenticationPromptStringId(m_authenticatorId), {});
    m_view->SetPrompt(prompt ? prompt->getText() : std::wstring());
}

bool NormalAuthenticationScreenController::IsUsernameReadOnly(const std::wstring& userName, bool lockable) {
    // An empty name stays editable whatever the setting says, as the user could not enter one
    // otherwise. A missing setting reads as empty text and so means not read-only.
    return quelvoutils::caseInsensitiveStringEquals(ConfigText(L"MakeUsernameReadOnly"), L"True") &&
           !userName.empty() && lockable;
}

void NormalAuthenticationScreenController::CopyEmailUserIdWhenNeeded(
    const std::shared_ptr<ISimpleCredentials>& credentials) {
    if (!credentials || !credentials->GetUserName().empty()) {
        return;
    }
    const bool cloudPresence = quelvoutils::caseInsensitiveStringEquals(
        ConfigText(L"drusk90_DiscoveredPresenceServerType"), L"Sondrel");
    if (cloudPresence && m_authenticatorId == kCloudAuthenticator) {
        return;
    }
    HostLog(
        {m_runtime, LogLevel::Trace, "NormalAuthenticationScreenController::FillAuthenticationCredentials"},
        L"Copy email user Id into username field");
    // m_filledUserName is left empty on purpose of the check in ProcessUsernameChanged: this name
    // is only a suggestion, and the user may replace it without being treated as switching
    // accounts.
    m_view->SetUsername(PlekCoreUtils::toWideString(m_systemService->getEmailUserId()));
}

// Command-line credentials that asked for automatic sign-in are submitted once, when
// the screen has been filled with them.
void NormalAuthenticationScreenController::SubmitCommandLineCredentialsOnce(
    const std::shared_ptr<ISimpleCredentials>& credentials) {
    if (!credentials || credentials->GetSource() != ISimpleCredentials::CommandLine || !m_cmdCredentials ||
        m_cmdCredentials->retryBudget <= 0 || m_cmdCredentials->submitted) {
        return;
    }
    // Marked before the submit, so that a fill reached from within it does not submit a second
    // time.
    m_cmdCredentials->submitted = true;
    ProcessCurrentAuthenticationCredentials();
}

void NormalAuthenticationScreenController::DisplayAuthenticationCredentialsSuccessful() {
    const LogSite detail{m_runtime, LogLevel::Detail,
                         "NormalAuthenticationScreenController::DisplayAuthenticationCredentialsSuccessful"};
    HostLog(detail, L"DisplayAuthenticationCredentialsSuccessful");
    m_waiting = false;
    m_commandLineController->OnCredentialsAccepted();
    HostLog(detail, L"Exit DisplayAuthenticationCredentialsSuccessful");
    // From here on GetCurrentCredentials uses the stored credentials again.
    m_cmdCredentials.reset();
}

std::shared_ptr<ISimpleCredentials> NormalAuthenticationScreenController::GetCurrentCredentials() {
    if (m_authenticatorId == 0) {
        return nullptr;
    }
    const std::shared_ptr<QarnUnified::StoredCredentials> stored =
        m_systemService->getStoredCredentials(m_authenticatorId);
    // Without a command line the stored credentials are used. With one, they win only if they are
    // verified, the screen is waiting and budget is left. So with verified stored credentials and
    // a budget of 1, a waiting screen shows the stored ones, while a screen that is not waiting
    // uses the command line's; with a budget of 0 the command line's are used either way.
    const bool useStored =
        !m_cmdCredentials || (stored && m_waiting && stored->verified && m_cmdCredentials->retryBudget > 0);
    if (!useStored) {
        return SimpleCredentials::FromCommandLine(m_cmdCredentials->userName, m_cmdCredentials->password);
    }
    if (!stored) {
        // An object rather than null: callers take null to mean that no authenticator was asked
        // for.
        return SimpleCredentials::FromNothing();
    }
    return SimpleCredentials::FromStored(*stored);
}

void NormalAuthenticationScreenController::OnMessagePressed() {
    Notify(&IAuthenticationScreenControllerObserver::OnMessagePressed);
}

void NormalAuthenticationScreenController::OnViewCreated() { m_commandLineController->OnScreenCreated(); }

void NormalAuthenticationScreenController::OnCredentialsEntered(const std::wstring& userName,
                                                                const qarn::SecureString& password) {
    if (ProcessUsernameChanged()) {
        return;
    }
    // Without an authenticator or the submit mark nothing is signed in and m_waiting stays as it
    // is, but the observers are still told that the entry was processed.
    if (m_authenticatorId != 0 && m_submitMark) {
        // Cleared before SignIn, because GetCurrentCredentials then prefers the command line's
        // credentials to verified stored ones, and SignIn must find the source whose password it
        // sends.
        m_waiting = false;
        m_commandLineController->OnCredentialsEntered();
        SignIn(userName, password);
    }
    Notify(&IAuthenticationScreenControllerObserver::OnAuthenticationCredentialsProcessed, m_authenticatorId);
}

// A typed password goes to the typed-password sign-in; a remembered one is the
// framework's own, unless it stands for the command line's password, which goes to the
// typed-password sign-in as not verified.
void NormalAuthenticationScreenController::SignIn(const std::wstring& userName,
                                                  const qarn::SecureString& password) {
    const std::shared_ptr<ISimpleCredentials> credentials = GetCurrentCredentials();
    const bool verified = credentials && credentials->IsVerified();
    const std::string narrowUserName = quelvoutils::toString(userName);
    const bool fromCommandLine = credentials && credentials->GetSource() == ISimpleCredentials::CommandLine;
    if (!m_view->IsPasswordTyped() && !fromCommandLine) {
        m_systemService->signInWithStoredPassword(narrowUserName, m_authenticatorId, verified);
        return;
    }
    // If nothing was typed, the source is the command line here, and such credentials are made
    // only from m_cmdCredentials, so the pointer is set.
    const qarn::SecureString& secret = m_view->IsPasswordTyped() ? password : m_cmdCredentials->password;
    qarn::SecureBuffer clear;
    secret.get(clear);
    // The view points into clear, which lives until the call returns, and ends at the first zero
    // byte. A password that was not typed is passed as not verified.
    m_systemService->signInWithPassword(narrowUserName,
                                        std::string_view(clear.c_str(), std::strlen(clear.c_str())),
                                        m_authenticatorId, m_view->IsPasswordTyped() && verified);
}

bool NormalAuthenticationScreenController::ProcessUsernameChanged() {
    const LogSite detail{m_runtime, LogLevel::Detail,
                         "NormalAuthenticationScreenController::ProcessUsernameChanged"};
    HostLog(detail, L"Checking Username Changed");
    const std::wstring userName = m_view->GetUsername();
    // The comparison is exact, so "Ann" after a filled "ann" counts as a change. The edit then
    // goes back to "ann", the observers get "Ann", and OnCredentialsEntered stops before the
    // sign-in.
    const bool changed = GetCurrentCredentials() && !m_filledUserName.empty() && m_filledUserName != userName;
    if (changed) {
        m_view->SetUsername(m_filledUserName);
        Notify(&IAuthenticationScreenControllerObserver::OnVerifiedUsernameChanged, userName);
    }
    HostLog(detail, L"Exit ProcessUsernameChanged, userNameChanged: ", changed);
    return changed;
}

std::wstring NormalAuthenticationScreenController::CurrentForgotPasswordUrl() {
    const std::wstring locale = quelvoutils::getCloudFormatLocale(m_runtime->GetUILanguage());
    return BuildForgotPasswordUrl(m_authenticatorId, ConfigText(L"Forgot_Password_URL"),
                                  m_view->GetUsername(), locale);
}

// Only an https address with a host is shown and opened; any other value hides the link.
void NormalAuthenticationScreenController::UpdateForgotPasswordLink() {
    const std::wstring url = CurrentForgotPasswordUrl();
    if (url.empty() || !ForgotPasswordUrlRefusal(url).empty()) {
        if (!url.empty()) {
            HostLog({m_runtime, LogLevel::Warning,
                     "NormalAuthenticationScreenController::UpdateForgotPasswordLink"},
                    L"The forgot-password link is hidden: ", ForgotPasswordUrlRefusal(url), L".");
        }
        m_view->SetForgotPasswordUrl(std::wstring());
        return;
    }
    m_view->SetForgotPasswordUrl(url);
}

void NormalAuthenticationScreenController::OnForgotPasswordPressed() {
    const std::wstring url = CurrentForgotPasswordUrl();
    // The address is built and checked again at the press, since the user name or the setting may
    // differ from when the link was shown. ShellExecuteW opens whatever its text names, programs
    // and files included, so only an address that passed may reach it.
    if (const std::wstring refusal = ForgotPasswordUrlRefusal(url); !refusal.empty()) {
        HostLog(
            {m_runtime, LogLevel::Warning, "NormalAuthenticationScreenController::OnForgotPasswordPressed"},
            L"The forgot-password address is not opened: ", refusal, L".");
        return;
    }
    ShellExecuteW(nullptr, L"open", url.c_str(), nullptr, nullptr, kShowNormal);
}

void NormalAuthenticationScreenController::OnManualSettingsPressed() {
    // Cleared before the observers are told, so a processing call they make submits nothing.
    m_waiting = false;
    Notify(&IAuthenticationScreenControllerObserver::OnManualConnectionSettingsRequested);
}

void NormalAuthenticationScreenController::OnUsernameChanged() { UpdateForgotPasswordLink(); }

void NormalAuthenticationScreenController::OnCommandLineCredentials(const std::wstring& userName,
                                                                    const qarn::SecureString& password,
                                                                    bool autoLogin) {
    auto credentials = std::make_shared<CmdCredentials>();
    credentials->userName = quelvoutils::toString(userName);
    credentials->password = password;
    credentials->retryBudget = autoLogin ? 1 : 0;
    // A new object replaces the earlier one whole, so a second command line starts with its own
    // budget and may be submitted automatically again.
    m_cmdCredentials = std::move(credentials);
    if (m_waiting) {
        FillAuthenticationCredentials(m_authenticatorId, true, m_submitMark);
    }
}

std::wstring NormalAuthenticationScreenController::ConfigText(const wchar_t* key) const {
    const auto value = m_configService->getConfigValue(key);
    // A missing value and an empty one look the same to the callers, which treat both as not set.
    return value ? value->getValue() : std::wstring();
}
