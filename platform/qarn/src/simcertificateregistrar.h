/*
 * Stands in for the framework's certificate registrar by holding callbacks in a locked, journaled
 * set; it never invokes them itself, but hands out the held ones for others to raise.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qarn/invalidcertificatecallbackregistrar.h"
#include "simcallbackset.h"

namespace QarnUnified::sim {

// The system service's certificate-callback registrar; its journal is the service's.
class SimCertificateRegistrar final : public InvalidCertificateCallbackRegistrar {
public:
    explicit SimCertificateRegistrar(std::shared_ptr<SimCallJournal> calls);

    void addCallback(std::shared_ptr<InvalidCertificateCallback> callback) override;
    void removeCallback(std::shared_ptr<InvalidCertificateCallback> callback) override;

    // The vector is a copy, so callbacks in it stay alive even if removed meanwhile.
    std::vector<std::shared_ptr<InvalidCertificateCallback>> held() const { return m_callbacks.held(); }

private:
    SimCallbackSet<InvalidCertificateCallback> m_callbacks;
};

}  // namespace QarnUnified::sim
