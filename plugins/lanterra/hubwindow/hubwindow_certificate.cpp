// CHubWindow: the handler of the framework's invalid-certificate callbacks, made when the
// window is created and removed when it is destroyed or the plug-in unloads.

#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "hubwindow/hubwindow.h"
#include "pluginutils/quelvologger.h"

namespace {

// Connects an invalid-certificate handler to the framework's registrar and disconnects it again.
// Registration gets the handler from the factory, equips it, keeps it in m_certificateHandler and
// then adds it as a callback; removal takes that same object off the registrar before stopping and
// releasing it. The registrar is looked up anew through the system service each time, and where it
// is null the add or remove step is skipped.
std::shared_ptr<QarnUnified::InvalidCertificateCallbackRegistrar> CertificateRegistrar(
    QarnUnified::ServiceFactory* serviceFactory) {
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(serviceFactory);
    return system ? system->getInvalidCertificateCallbackRegistrar() : nullptr;
}

}  // namespace

void CHubWindow::registerInvalidCertificateHandler() {
    HostLog({m_runtime, LogLevel::Detail, "CHubWindow::registerInvalidCertificateHandler"},
            L"registerInvalidCertificateHandler - Enter");
    const std::shared_ptr<CertificateWindow::IInvalidCertificateHandler> handler =
        m_factory->CreateInvalidCertificateHandler(m_runtime, m_hWnd, PluginModule::Instance());
    if (handler) {
        // The logger and the configuration service are set before the handler is added to the
        // registrar, so no callback from there can reach it without them.
        handler->setLogger(pluginutils::QuelvoLogger::CreateInstance(m_runtime));
        handler->setConfigService(m_configService);
        // The member is set even when no registrar is found afterwards, so that
        // unregisterInvalidCertificateHandler can still stop the handler.
        m_certificateHandler = handler;
        registerInvalidCertificateCallback(handler);
    } else {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::registerInvalidCertificateHandler"},
                L"The certificate prompts are not available; skipped.");
    }
    HostLog({m_runtime, LogLevel::Detail, "CHubWindow::registerInvalidCertificateHandler"},
            L"registerInvalidCertificateHandler - Exit");
}

void CHubWindow::registerInvalidCertificateCallback(
    const std::shared_ptr<QarnUnified::InvalidCertificateCallback>& callback) {
    const auto registrar = CertificateRegistrar(m_serviceFactory);
    if (!registrar) {
        return;
    }
    registrar->addCallback(callback);
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::registerInvalidCertificateCallback"},
            L"Register InvalidCertificateCallback");
}

// A second call (window destruction, then the plug-in's unload) removes an empty
// reference and holds no handler.
void CHubWindow::unregisterInvalidCertificateHandler() {
    if (const auto registrar = CertificateRegistrar(m_serviceFactory)) {
        registrar->removeCallback(m_certificateHandler);
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::unregisterInvalidCertificateHandler"},
                L"UnRegister InvalidCertificateHandler");
    }
    // This does not depend on the registrar: a handler that could not be removed as a callback is
    // still stopped and released.
    if (m_certificateHandler) {
        m_certificateHandler->stop();
        m_certificateHandler.reset();
    }
}
