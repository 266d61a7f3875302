/*
 * Asks the user for proxy credentials and hands the answer to the framework. A request is posted
 * to the UI thread, where ShowDialog makes or reuses the dialog; its result comes back through
 * PostResult, which posts OnProxyCredentialsDialogClosed to read the fields, store the credentials
 * and run the command that announces them. The destructor takes the same last step directly, so
 * m_dialog and m_cancelled must be up to date at all times.
 */
#include "hubwindow/httpproxyauthenticaterequiredcallbackimpl.h"

#include "common/hostlog.h"
#include "common/servicelookup.h"
#include "common/uithreaddispatch.h"
#include "host/quelvoselectioncontextstruct.h"
#include "pluginutils/commandmanager.h"
#include "quelvoutils/configutils.h"
#include "quelvoutils/secureerasestring.h"
#include "quelvoutils/stringutils.h"
#include "secure/securebuffer.h"
#include "win32/activation.h"
#include "win32/window.h"

namespace {

constexpr const char* kCredentialUpdatedCommand = "OnProxyCredentialUpdated";
constexpr const wchar_t* kCancelledProperty = L"IsCancled";

}  // namespace

std::shared_ptr<HttpProxyAuthenticateRequiredCallbackImpl> HttpProxyAuthenticateRequiredCallbackImpl::Create(
    QarnUnified::ServiceFactory* serviceFactory, IPluginRuntime* runtime, DialogMaker makeDialog) {
    return MakeUiThreadOwned<HttpProxyAuthenticateRequiredCallbackImpl>(serviceFactory, runtime,
                                                                        std::move(makeDialog));
}

HttpProxyAuthenticateRequiredCallbackImpl::HttpProxyAuthenticateRequiredCallbackImpl(
    QarnUnified::ServiceFactory* serviceFactory, IPluginRuntime* runtime, DialogMaker makeDialog)
    : m_serviceFactory(serviceFactory), m_runtime(runtime), m_makeDialog(std::move(makeDialog)) {}

// An open dialog is closed and reported (cancelled, unless the user's OK is still on its
// way to the queue).
HttpProxyAuthenticateRequiredCallbackImpl::~HttpProxyAuthenticateRequiredCallbackImpl() {
    // Called directly rather than posted, since weak references to this object have already
    // expired and a posted step would do nothing.
    OnProxyCredentialsDialogClosed();
}

void HttpProxyAuthenticateRequiredCallbackImpl::OnProxyAuthenticationRequired(std::string text) {
    DispatchToUiThread(
        weak_from_this(),
        [text = std::move(text)](HttpProxyAuthenticateRequiredCallbackImpl& self) { self.ShowDialog(text); });
}

void HttpProxyAuthenticateRequiredCallbackImpl::ShowDialog(const std::string& text) {
    if (!m_dialog) {
        // The callback owns the dialog, and the dialog is given this callable; a strong reference
        // in it would form a cycle that keeps both alive.
        std::weak_ptr<HttpProxyAuthenticateRequiredCallbackImpl> self = weak_from_this();
        m_dialog = m_makeDialog ? m_makeDialog(m_runtime, text,
                                               [self](bool cancelled) {
                                                   if (const auto alive = self.lock()) {
                                                       alive->PostResult(cancelled);
                                                   }
                                               })
                                : nullptr;
        if (!m_dialog) {
            HostLog({m_runtime, LogLevel::Trace,
                     "HttpProxyAuthenticateRequiredCallbackImpl::OnProxyAuthenticationRequired"},
                    L"The proxy credentials dialog is not available; skipped.");
            return;
        }
        m_cancelled = true;
        if (!m_dialog->Create()) {
            HostLog({m_runtime, LogLevel::Error,
                     "HttpProxyAuthenticateRequiredCallbackImpl::OnProxyAuthenticationRequired"},
                    L"Create ProxyCredential Window failed.");
            // Dropped so that the next request makes a new dialog instead of showing one without a
            // window.
            m_dialog.reset();
            return;
        }
    }
    // Reached for a new dialog and for one already open; the latter keeps the text of its first
    // request.
    const HWND window = m_dialog->GetWindow();
    ShowWindow(window, SW_SHOW);
    SetFocus(window);
}

void HttpProxyAuthenticateRequiredCallbackImpl::PostResult(bool cancelled) {
    m_cancelled = cancelled;
    // Posted because this runs inside the dialog's own result call, and the processing destroys
    // that dialog.
    DispatchToUiThread(weak_from_this(), [](HttpProxyAuthenticateRequiredCallbackImpl& self) {
        self.OnProxyCredentialsDialogClosed();
    });
}

void HttpProxyAuthenticateRequiredCallbackImpl::OnProxyCredentialsDialogClosed() {
    if (!m_dialog) {
        return;
    }
    // Emptying m_dialog first means each dialog is processed once: a second posted result, or the
    // destructor, finds nothing and returns. The local reference keeps the dialog alive while its
    // fields are read.
    const std::shared_ptr<IProxyCredentialsDialog> dialog = std::move(m_dialog);
    const bool cancelled = m_cancelled;
    m_cancelled = true;
    // The fields are read before the window is destroyed below. After a cancel they are not read
    // at all, and empty credentials are passed on.
    std::string userName = cancelled ? std::string() : quelvoutils::toString(dialog->GetUserName());
    const qarn::SecureString password = cancelled ? qarn::SecureString() : dialog->GetPassword();
    if (dialog->GetWindow() != nullptr) {
        dialog->Destroy();
    }
    // Without a system service the credentials are dropped, but the command below still runs.
    if (const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory)) {
        // Declared inside this block so that the readable password lasts no longer than the call
        // that needs it.
        qarn::SecureBuffer clear;
        password.get(clear);
        system->getProxySettings()->setProxyCredentials(userName, clear.c_str());
    }
    // The user name is an ordinary string, so it is erased explicitly, whether or not it was
    // handed over.
    quelvoutils::secureEraseString(userName);
    const auto context = std::make_shared<QuelvoSelectionContextStruct>();
    context->SetProperty(kCancelledProperty,
                         cancelled ? quelvoutils::ConfigUtils::TRUEStr : quelvoutils::ConfigUtils::FALSEStr);
    pluginutils::CommandManager::instance()->runCommandByName(kCredentialUpdatedCommand, context);
}
