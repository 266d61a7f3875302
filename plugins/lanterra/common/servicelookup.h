#pragma once
// Service look-up: fetches a framework service by its type name and hands it out as
// the requested class, or an empty reference when the framework has no such service or
// the object is of another class. Nothing is cached: every call asks the factory again.

#include <memory>

#include "qarn/configservice.h"
#include "qarn/contactservice.h"
#include "qarn/instantmessageconversationservice.h"
#include "qarn/loggerservice.h"
#include "qarn/presenceservice.h"
#include "qarn/servicefactory.h"
#include "qarn/systemservice.h"
#include "qarn/telemetryservice.h"
#include "qarn/telephonyservice.h"

template <class Service>
std::shared_ptr<Service> GetService(QarnUnified::ServiceFactory* factory) {
    if (factory == nullptr) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<Service>(factory->getService(Service::TypeName));
}

std::shared_ptr<QarnUnified::SystemService> GetSystemService(QarnUnified::ServiceFactory* factory);
std::shared_ptr<QarnUnified::ConfigService> GetConfigService(QarnUnified::ServiceFactory* factory);
std::shared_ptr<QarnUnified::LoggerService> GetLoggerService(QarnUnified::ServiceFactory* factory);
std::shared_ptr<QarnUnified::TelephonyService> GetTelephonyService(QarnUnified::ServiceFactory* factory);
std::shared_ptr<QarnUnified::PresenceService> GetPresenceService(QarnUnified::ServiceFactory* factory);
std::shared_ptr<QarnUnified::ContactService> GetContactService(QarnUnified::ServiceFactory* factory);
std::shared_ptr<QarnUnified::InstantMessageConversationService> GetInstantMessageConversationService(
    QarnUnified::ServiceFactory* factory);
std::shared_ptr<QarnUnified::TelemetryService> GetTelemetryService(QarnUnified::ServiceFactory* factory);
