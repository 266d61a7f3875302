#pragma once
// The controller of one certificate prompt: it turns the user's actions on the view into
// the model's answer, and drops the view (which destroys the window) before it answers.
// A prompt released before it was answered rejects its request; one that has no view
// rejects it when it is shown, so that the queue behind it moves on.

#include <memory>

#include "certificatewindow/mvc/certificatewindowmodel.h"
#include "certificatewindow/mvc/icertificateevents.h"
#include "certificatewindow/mvc/icertificatestore.h"
#include "certificatewindow/mvc/iviewfactory.h"
#include "certificatewindow/mvc/iwindowcontroler.h"
#include "pluginutils/quelvologger.h"
#include "qarn/invalidcertificatecallback.h"

namespace CertificateWindow {

class WindowControler final : public IWindowViewEvents,
                              public IWindowControler,
                              public std::enable_shared_from_this<WindowControler> {
public:
    ~WindowControler() override;

    // Must be owned by a shared_ptr: the view is given a weak reference to it.
    void init(std::shared_ptr<IWindowView> view, std::shared_ptr<ICertificateWindowModel> model) override;
    void setPosition(POINT point) override;
    void show() override;

    void onDeclineClicked() override;
    void onWindowClosed() override;
    void onAcceptClicked() override;
    void onShowCertificateClicked() override;

private:
    std::shared_ptr<IWindowView> m_view;
    std::shared_ptr<ICertificateWindowModel> m_model;
};

// A prompt for the certificate: a view from the factory, a model over the certificate,
// the store and the answer object that tells `listener` and logs to `logger` (may be
// empty), and the controller that joins them.
std::shared_ptr<IWindowControler> makeWindowControler(
    const std::shared_ptr<IViewFactory>& viewFactory, const std::shared_ptr<ICertificateEvents>& listener,
    std::shared_ptr<ICertificate> certificate, std::shared_ptr<ICertificateStore> store,
    std::shared_ptr<QarnUnified::InvalidCertificateResponse> response,
    std::shared_ptr<pluginutils::QuelvoLogger> logger);

}  // namespace CertificateWindow
