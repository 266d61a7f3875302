/*
 * Sits between the e-mail screen's view and the controller's own observers. View events come in
 * through the IEmailScreenViewOberver methods: creation sets the logo and prompt, and a confirmed
 * entry is either passed on or answered with an error message. In the other direction,
 * FillEmailAddress and ShowProgressState push the framework's address and state text into the
 * view. The view and services are held by shared pointer, but the runtime is a raw pointer that
 * must outlive the controller.
 */
#include "signin/email/emailscreencontroller.h"

#include <utility>

#include "com/bstrholder.h"
#include "common/hostlog.h"
#include "plekcoreutils/stringutils.h"
#include "signin/email/emailaddresscheck.h"
#include "signin/email/iemailscreencontrolleroberver.h"
#include "signin/screencontrollerfactory.h"
#include "text/displayhelpers.h"
#include "text/resourcestrings.h"

namespace {

constexpr UINT kRefusedAddressText = 192;  // "Format not correct. Use " and an example

}  // namespace

std::shared_ptr<EmailScreenController> EmailScreenController::Create(
    const std::shared_ptr<IEmailScreenView>& view, std::shared_ptr<QarnUnified::SystemService> system,
    std::shared_ptr<QarnUnified::ConfigService> config,
    std::shared_ptr<Resource::IResourceLoader> resourceLoader, IPluginRuntime* runtime) {
    // Checked once here, since the methods use these pointers without testing them again.
    if (!view || !system || !config || !resourceLoader || runtime == nullptr) {
        return nullptr;
    }
    return MakeScreenController<EmailScreenController, IEmailScreenViewOberver>(
        view, std::move(system), std::move(config), std::move(resourceLoader), runtime);
}

EmailScreenController::EmailScreenController(std::shared_ptr<IEmailScreenView> view,
                                             std::shared_ptr<QarnUnified::SystemService> system,
                                             std::shared_ptr<QarnUnified::ConfigService> config,
                                             std::shared_ptr<Resource::IResourceLoader> resourceLoader,
                                             IPluginRuntime* runtime)
    : m_system(std::move(system)),
      m_config(std::move(config)),
      m_resourceLoader(std::move(resourceLoader)),
      m_runtime(runtime),
      m_view(std::move(view)) {}

void EmailScreenController::FillEmailAddress() {
    m_view->HideMessage();
    m_view->SetEmailAddress(PlekCoreUtils::toWideString(m_system->getEmailAddress()));
}

void EmailScreenController::ShowProgressState(QarnUnified::LifeCycleStateEnum::LifeCycleState state) {
    const int textId = GetProgressStringId(state);
    // A negative id means no text, and the empty string clears what an earlier state left. The
    // test precedes the cast, which would turn -1 into a huge resource id.
    m_view->SetStatusText(textId < 0 ? std::wstring()
                                     : GetResourceString(static_cast<UINT>(textId), {}, m_resourceLoader));
}

// A banner press and the link both end here, so observers cannot tell them apart.
void EmailScreenController::OnMessagePressed() { Notify(&IEmailScreenControllerOberver::OnMessagePressed); }

// A host without the logo leaves the layout's prompt in place too.
void EmailScreenController::OnViewCreated() {
    ULONGLONG logo = 0;
    if (FAILED(m_runtime->GetNamedValue(com::Bstr(L"ApplicationLogoVertical").Get(), &logo))) {
        return;
    }
    m_view->SetApplicationLogo(logo);
    if (const std::wstring hint = LoginHint(); !hint.empty()) {
        m_view->SetPrompt(hint);
    }
}

std::wstring EmailScreenController::LoginHint() const {
    const std::shared_ptr<QarnUnified::ConfigValue> value = m_config->getConfigValue(L"LoginHint");
    // A missing value and an undefined one both become an empty string, which OnViewCreated takes
    // as no hint.
    return value && value->isDefined() ? value->getValue() : std::wstring();
}

// The entry is checked as the edit holds it. A refused one is logged by its length and
// whether it holds an at sign only: users type passwords into the wrong field.
void EmailScreenController::OnEmailEnteredPressed(const std::wstring& text) {
    if (IsAcceptedEmailAddress(text)) {
        // Reported untrimmed: " a@b " passes the check and goes on with its spaces.
        Notify(&IEmailScreenControllerOberver::OnEmailEntered, text);
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "EmailScreenController::OnEmailEnteredPressed"},
            RefusedEmailAddressLogText(text).c_str());
    ShowMessage(IMessageDisplay::Error, GetResourceString(kRefusedAddressText, {}, m_resourceLoader));
}
