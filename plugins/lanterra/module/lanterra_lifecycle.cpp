// CLanterra: what the sign-in life cycle reports through IHubPluginLifecycle (the
// adapter calls these on the UI thread), the start-up failure and the login analytics
// event.

#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "hubwindow/hubwindow.h"
#include "module/analyticssettings.h"
#include "module/lanterra.h"
#include "module/loginanalytics.h"
#include "oq/vexalocalizationhelper.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/systemutils.h"

namespace {

constexpr UINT kStartupErrorTitle = 126;
constexpr UINT kStartupErrorHeading = 113;
constexpr UINT kStartupErrorMessage = 114;
constexpr std::int32_t kStartupErrorKind = 3;

}  // namespace

// The text is looked up in the module that PluginModule names, so the ids have to exist in that
// module's string resources.
std::wstring CLanterra::LocalizedText(UINT id, const std::vector<std::wstring>& arguments) {
    return VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), id, arguments);
}

// Without a valid hub window the report is dropped; nothing is kept here for a window made later.
void CLanterra::OnWaitingForNetwork() {
    if (HasValidHubWindow()) {
        m_hubWindow->SetSignInState(WaitingForNetwork);
    }
}

// Counterpart of OnCredentialsRequired: both bring the window back, but this one turns the reset
// menu item off and the other turns it on.
void CLanterra::RestoreHubWindow() {
    if (!HasValidHubWindow()) {
        return;
    }
    m_hubWindow->RestoreAndFlash();
    m_hubWindow->UpdateResetMenuItem(false);
}

void CLanterra::OnCredentialsRequired() {
    if (!HasValidHubWindow()) {
        return;
    }
    // The window is restored before it is told about the credentials, so the user has it in view
    // when they are asked for.
    m_hubWindow->RestoreAndFlash();
    m_hubWindow->OnCredentialsRequired();
    m_hubWindow->UpdateResetMenuItem(true);
}

void CLanterra::EnableResetMenuItem() {
    if (HasValidHubWindow()) {
        m_hubWindow->UpdateResetMenuItem(true);
    }
}

// The analytics settings are handed over once more and then no longer followed.
void CLanterra::OnLoginSuccess() {
    m_signedIn = true;
    HostLog({m_runtime, LogLevel::Info, "CLanterra::OnLoginSuccess"}, L"Login Success");
    // The address and list size are applied before SendLoginAnalytics runs, so the login event
    // goes out under the current settings. Without a configuration service both are skipped and
    // the sign-in goes on.
    if (const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory)) {
        ApplyAnalyticsServerUrl(m_runtime, config->getConfigValue(ConfigKeys::AnalyticsServerUrl));
        ApplyAnalyticsEventListSize(m_runtime, config->getConfigValue(ConfigKeys::AnalyticsEventListSize));
    }
    PassAccountTextToRuntime();
    ReleaseAnalyticsListeners();
    SendLoginAnalytics();
    // When the sign-in succeeds before the host's start, no notification is sent from here;
    // m_signedIn keeps the fact.
    if (m_started) {
        HostLog(
            {m_runtime, LogLevel::Trace, "CLanterra::OnLoginSuccess"},
            L"Notifying Runtime about the fact the primary authentication has succeeded (OnLoginSuccess).");
        notifyLogin();
    }
}

void CLanterra::PassAccountTextToRuntime() {
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    const std::shared_ptr<QarnUnified::Product> product = system ? system->getProduct() : nullptr;
    // A product exists only if the system service did, so testing the product is enough before
    // system is used again. Any missing link in the chain ends in a null account, and the
    // runtime's text is left alone.
    const std::shared_ptr<QarnUnified::AccountDetails> account =
        product ? system->getAccountDetails(product->getAccountKey()) : nullptr;
    if (!account) {
        return;
    }
    // The converted string and the Bstr are temporaries that live until the end of this statement,
    // so the pointer is good only during the call.
    m_runtime->SetAccountText(
        com::Bstr(std::wstring_view(PlekCoreUtils::toWideString(account->getAccountText()))).Get());
}

// The event is sent even when a service is missing: without the configuration service
// presenceServerType keeps its initial value, and without the system service the report flag is
// false.
void CLanterra::SendLoginAnalytics() {
    LoginAnalyticsValues values;
    m_runtime->GetProductVersion(&values.version, nullptr);
    quelvoutils::SystemUtils::getMemoryUsage(values.workingSet, values.privateBytes);
    if (const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory)) {
        values.presenceServerType = config->getConfigValue(ConfigKeys::PresenceServerType)->getValue();
    }
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    values.signInReportFlag = system && system->getSignInReportFlag();
    m_runtime->SendAnalyticsEvent(com::Bstr(L"HUB").Get(), com::Bstr(L"LOGIN").Get(),
                                  LoginAnalyticsTexts(values));
}

// The box waits for the host's start when the failure comes first.
void CLanterra::OnStartFailure() {
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::OnStartFailure"}, L"Start Failure");
    // The flag is set before the test, because ShowStartupFailure returns at once without it. That
    // also lets a caller run ShowStartupFailure without knowing whether the start failed.
    m_startFailed = true;
    if (m_started) {
        ShowStartupFailure();
    }
}

// Shown through the host directly, answered through the result variable, which is not
// read; then the client exits.
void CLanterra::ShowStartupFailure() {
    if (!m_startFailed) {
        return;
    }
    // The name arrives as a BSTR that this code has to free: Adopt takes it over, and the copy in
    // productName outlives it.
    const std::wstring productName = com::Bstr::Adopt(m_runtime->GetProductName()).Str();
    MessageBoxDescriptor descriptor;
    descriptor.title = com::Bstr(std::wstring_view(LocalizedText(kStartupErrorTitle, {productName})));
    descriptor.heading = com::Bstr(std::wstring_view(LocalizedText(kStartupErrorHeading, {productName})));
    descriptor.message = com::Bstr(std::wstring_view(LocalizedText(kStartupErrorMessage)));
    descriptor.extraText = com::Bstr(L"");
    descriptor.kind = kStartupErrorKind;
    // Without a message box host the box is skipped, but the exit below still follows.
    if (m_messageBoxHost) {
        MESSAGE_RET_CODES answer = 0;
        m_messageBoxHost->ShowMessageBox(0, nullptr, descriptor, false, &answer, 0);
    }
    if (m_hubWindow) {
        m_hubWindow->ExitApplication();
    }
}
