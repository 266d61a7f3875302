/*
 * Instantiates the GetService template once per framework service, behind plain functions that
 * callers can use without naming a template argument. Each getter passes the factory on unchecked,
 * because the template itself answers a null factory with an empty reference. The result shares
 * ownership, so a caller that keeps it also keeps the service alive.
 */
#include "common/servicelookup.h"

using namespace QarnUnified;

std::shared_ptr<SystemService> GetSystemService(ServiceFactory* factory) {
    return GetService<SystemService>(factory);
}

std::shared_ptr<ConfigService> GetConfigService(ServiceFactory* factory) {
    return GetService<ConfigService>(factory);
}

std::shared_ptr<LoggerService> GetLoggerService(ServiceFactory* factory) {
    return GetService<LoggerService>(factory);
}

std::shared_ptr<TelephonyService> GetTelephonyService(ServiceFactory* factory) {
    return GetService<TelephonyService>(factory);
}

std::shared_ptr<PresenceService> GetPresenceService(ServiceFactory* factory) {
    return GetService<PresenceService>(factory);
}

std::shared_ptr<ContactService> GetContactService(ServiceFactory* factory) {
    return GetService<ContactService>(factory);
}

std::shared_ptr<InstantMessageConversationService> GetInstantMessageConversationService(
    ServiceFactory* factory) {
    return GetService<InstantMessageConversationService>(factory);
}

std::shared_ptr<TelemetryService> GetTelemetryService(ServiceFactory* factory) {
    return GetService<TelemetryService>(factory);
}
