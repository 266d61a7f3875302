#pragma once
// Where the system registers the callback that the framework asks about server
// certificates it cannot verify.

#include <memory>

#include "qarn/unifiedcallback.h"

namespace QarnUnified {

class InvalidCertificateCallbackRegistrar {
public:
    virtual ~InvalidCertificateCallbackRegistrar();
    // Operations 3 and 4. The registrar holds what is added until it is removed;
    // removing a callback that is not held (or an empty one) changes nothing.
    virtual void addCallback(std::shared_ptr<InvalidCertificateCallback> callback) = 0;
    virtual void removeCallback(std::shared_ptr<InvalidCertificateCallback> callback) = 0;
};

}  // namespace QarnUnified
