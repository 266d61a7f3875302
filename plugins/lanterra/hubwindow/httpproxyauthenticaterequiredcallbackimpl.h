#pragma once
// The proxy-authentication callback ("ProxyCallback"), registered with the framework's
// proxy settings while the hub window exists. When the framework's HTTP traffic meets a
// proxy that asks for credentials, the request is posted to the UI thread, where one
// proxy-credentials dialog at a time asks the user (a request while one is open only
// brings it forward). The answer goes to the framework and is announced with the command
// "OnProxyCredentialUpdated", whose "IsCancled" says whether the user cancelled.
//
// Until the user answers, the dialog counts as cancelled: a callback destroyed while its
// dialog is open (the window went) closes the dialog and reports it cancelled with empty
// fields, never what was half typed. Posted steps hold the callback weakly and do nothing
// once it is gone. The callback owns a window, so it is always destroyed on the UI
// thread: the framework may drop the last reference on its own thread, when it was still
// calling the callback as the window let go of it (see Create).

#include <functional>
#include <memory>
#include <string>

#include "dialogs/iproxycredentialsdialog.h"
#include "host/pluginruntime.h"
#include "qarn/servicefactory.h"
#include "qarn/unifiedcallback.h"

class HttpProxyAuthenticateRequiredCallbackImpl final
    : public QarnUnified::ProxyCallback,
      public std::enable_shared_from_this<HttpProxyAuthenticateRequiredCallbackImpl> {
public:
    // Makes the dialog for a request's text; an empty reference when there is none.
    using DialogMaker = std::function<std::shared_ptr<IProxyCredentialsDialog>(
        IPluginRuntime* runtime, std::string message, IProxyCredentialsDialog::ResultCallable onClosed)>;

    // A callback whose destruction happens on the UI thread, wherever its last reference
    // goes (MakeUiThreadOwned).
    static std::shared_ptr<HttpProxyAuthenticateRequiredCallbackImpl> Create(
        QarnUnified::ServiceFactory* serviceFactory, IPluginRuntime* runtime, DialogMaker makeDialog);

    // None of the pointers is owned; both outlive the callback.
    HttpProxyAuthenticateRequiredCallbackImpl(QarnUnified::ServiceFactory* serviceFactory,
                                              IPluginRuntime* runtime, DialogMaker makeDialog);
    ~HttpProxyAuthenticateRequiredCallbackImpl() override;
    HttpProxyAuthenticateRequiredCallbackImpl(const HttpProxyAuthenticateRequiredCallbackImpl&) = delete;
    HttpProxyAuthenticateRequiredCallbackImpl& operator=(const HttpProxyAuthenticateRequiredCallbackImpl&) =
        delete;

    // Any thread: the request goes to the UI thread.
    void OnProxyAuthenticationRequired(std::string text) override;

private:
    void ShowDialog(const std::string& text);
    // The dialog's result callable: keeps the answer and posts its processing.
    void PostResult(bool cancelled);
    void OnProxyCredentialsDialogClosed();

    QarnUnified::ServiceFactory* m_serviceFactory;
    IPluginRuntime* m_runtime;
    DialogMaker m_makeDialog;
    std::shared_ptr<IProxyCredentialsDialog> m_dialog;
    // The outcome of the open dialog: true until the user pressed OK.
    bool m_cancelled = true;
};
