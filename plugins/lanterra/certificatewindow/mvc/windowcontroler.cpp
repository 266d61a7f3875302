/*
 * Joins one view to one model and carries the user's actions from the first to the second.
 * makeWindowControler builds the parts and init connects them; after that the handlers drop the
 * view before they touch the model, so the window is gone by the time a listener hears the answer.
 */
#include "certificatewindow/mvc/windowcontroler.h"

namespace CertificateWindow {

// The model answers once, so a prompt that was answered sends nothing more.
WindowControler::~WindowControler() {
    if (m_model) {
        m_model->rejectCertificate();
    }
}

void WindowControler::init(std::shared_ptr<IWindowView> view,
                           std::shared_ptr<ICertificateWindowModel> model) {
    m_view = std::move(view);
    m_model = std::move(model);
    if (m_view) {
        m_view->setEvents(weak_from_this());
    }
    if (m_model) {
        m_model->attach(m_view);
    }
}

void WindowControler::setPosition(POINT point) {
    if (m_view) {
        m_view->setPosition(point);
    }
}

void WindowControler::show() {
    if (m_view) {
        m_view->show();
    } else if (m_model) {
        m_model->rejectCertificate();
    }
}

void WindowControler::onDeclineClicked() {
    m_view.reset();
    if (m_model) {
        m_model->rejectCertificate();
    }
}

void WindowControler::onWindowClosed() {
    m_view.reset();
    if (m_model) {
        m_model->rejectCertificate();
    }
    // Only this handler lets go of the model as well; after accept or decline it stays until the
    // controller ends.
    m_model.reset();
}

void WindowControler::onAcceptClicked() {
    m_view.reset();
    if (m_model) {
        // The certificate is stored before the answer goes out, so whoever reacts to the
        // acceptance comes after the attempt to store.
        m_model->storeCertificate();
        m_model->acceptCertificate();
    }
}

void WindowControler::onShowCertificateClicked() {
    if (m_view) {
        m_view->showCertificateInfo();
    }
}

std::shared_ptr<IWindowControler> makeWindowControler(
    const std::shared_ptr<IViewFactory>& viewFactory, const std::shared_ptr<ICertificateEvents>& listener,
    std::shared_ptr<ICertificate> certificate, std::shared_ptr<ICertificateStore> store,
    std::shared_ptr<QarnUnified::InvalidCertificateResponse> response,
    std::shared_ptr<pluginutils::QuelvoLogger> logger) {
    std::shared_ptr<IWindowView> view = viewFactory ? viewFactory->createView() : nullptr;
    const auto controller = std::make_shared<WindowControler>();
    const auto model =
        CertificateWindowModel::create(std::move(certificate), std::move(store), std::move(response));
    // Listener and logger are set before the controller gets the model, because from then on even
    // the controller's destructor may answer.
    model->addListener(listener);
    model->setLogger(std::move(logger));
    controller->init(std::move(view), model);
    return controller;
}

}  // namespace CertificateWindow
