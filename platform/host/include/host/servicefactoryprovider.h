#pragma once
// The host's provider of the service framework: its second operation turns a service
// name ("QuelvoServiceFactory") into the framework's service factory. A plain interface.

#include "com/bstr.h"

namespace QarnUnified {
class ServiceFactory;
}

struct IServiceFactoryProvider {
    virtual ~IServiceFactoryProvider() = default;                           // 0
    virtual QarnUnified::ServiceFactory* GetServiceFactory(BSTR name) = 0;  // 1: null when unknown
};
