/*
 * Passes each registration and removal to the callback set, which journals it under the
 * registrar's name, for example "InvalidCertificateCallbackRegistrar.addCallback(null)" for an
 * empty pointer.
 */
#include "simcertificateregistrar.h"

namespace QarnUnified::sim {

SimCertificateRegistrar::SimCertificateRegistrar(std::shared_ptr<SimCallJournal> calls)
    : m_callbacks(std::move(calls), "InvalidCertificateCallbackRegistrar") {}

void SimCertificateRegistrar::addCallback(std::shared_ptr<InvalidCertificateCallback> callback) {
    m_callbacks.add("addCallback", std::move(callback));
}

void SimCertificateRegistrar::removeCallback(std::shared_ptr<InvalidCertificateCallback> callback) {
    m_callbacks.remove("removeCallback", callback);
}

}  // namespace QarnUnified::sim
