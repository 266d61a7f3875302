#pragma once
// The handler of the framework's invalid-certificate callbacks: it prompts the user,
// one certificate at a time, whether to accept a server certificate the client cannot
// verify. The hub window creates it, gives it a logger and the configuration service,
// registers its callback part with the framework and, when the window goes, removes
// it and stops it.

#include <memory>

#include "pluginutils/quelvologger.h"
#include "qarn/configservice.h"
#include "qarn/unifiedcallback.h"

namespace CertificateWindow {

class IInvalidCertificateHandler : public QarnUnified::InvalidCertificateCallback {
public:
    virtual void setLogger(std::shared_ptr<pluginutils::QuelvoLogger> logger) = 0;
    // The service through which it writes "PromptInvalidCertificate"; may be empty.
    virtual void setConfigService(std::shared_ptr<QarnUnified::ConfigService> configService) = 0;
    // Ends its pending prompt timer and drops the logger and the configuration service.
    virtual void stop() = 0;
};

}  // namespace CertificateWindow
