/*
 * Checks the helpers that fetch a typed service from a service factory. A simulated factory
 * records the names it is asked for and hands out what a test registered under a name. The tests
 * follow a lookup from the requested name to the returned pointer, and use the owner count of the
 * service to show that a lookup leaves no extra reference behind.
 */
#include "common/servicelookup.h"

#include <gtest/gtest.h>

#include "qarn/sim.h"

namespace {

using QarnUnified::sim::SimSystemService;

TEST(ServiceLookup, AsksTheFactoryByTheServiceTypeName) {
    QarnUnified::sim::SimServiceFactory factory;
    GetSystemService(&factory);
    GetConfigService(&factory);
    GetLoggerService(&factory);
    GetTelephonyService(&factory);
    GetPresenceService(&factory);
    GetContactService(&factory);
    GetInstantMessageConversationService(&factory);
    GetTelemetryService(&factory);
    // Nothing is registered, so the results are ignored and just the requests count. The vectors
    // are compared in order, so the list has to follow the calls above.
    EXPECT_EQ(factory.requests(), (std::vector<std::string>{
                                      "class QarnUnified::SystemService",
                                      "class QarnUnified::ConfigService",
                                      "class QarnUnified::LoggerService",
                                      "class QarnUnified::TelephonyService",
                                      "class QarnUnified::PresenceService",
                                      "class QarnUnified::ContactService",
                                      "class QarnUnified::InstantMessageConversationService",
                                      "class QarnUnified::TelemetryService",
                                  }));
}

TEST(ServiceLookup, AFoundServiceGainsOneOwnerPerHeldResult) {
    QarnUnified::sim::SimServiceFactory factory;
    const auto service = std::make_shared<SimSystemService>();
    factory.setService(QarnUnified::SystemService::TypeName, service);
    // Counted after registering, so whatever the factory holds is already part of the baseline.
    const long owners = service.use_count();
    {
        const auto found = GetSystemService(&factory);
        EXPECT_EQ(found.get(), service.get());
        EXPECT_EQ(service.use_count(), owners + 1);
    }
    // The unused result is destroyed at the end of this statement, so the count must be back at
    // the baseline on the next line.
    GetSystemService(&factory);
    EXPECT_EQ(service.use_count(), owners);
}

TEST(ServiceLookup, MissingOrMismatchedServicesGiveEmptyResults) {
    QarnUnified::sim::SimServiceFactory factory;
    EXPECT_EQ(GetPresenceService(&factory), nullptr);
    EXPECT_EQ(GetSystemService(nullptr), nullptr);

    // A service registered under another class's name is not of the requested class.
    const auto wrong = std::make_shared<SimSystemService>();
    factory.setService(QarnUnified::TelephonyService::TypeName, wrong);
    const long owners = wrong.use_count();
    EXPECT_EQ(GetTelephonyService(&factory), nullptr);
    // The refused service must not keep a reference taken during the lookup.
    EXPECT_EQ(wrong.use_count(), owners);
}

}  // namespace
