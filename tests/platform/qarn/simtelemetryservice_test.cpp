/*
 * Checks that sending takes a snapshot of an event's pairs, and that the telemetry service is
 * found through the factory only after being registered under its type name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qarn/sim.h"

namespace {

using QarnUnified::sim::SimTelemetryService;
using SentEvent = SimTelemetryService::SentEvent;

TEST(SimTelemetryService, KeepsEachEventWithThePairsItsRecordHeldWhenSent) {
    SimTelemetryService telemetry;
    const auto record = telemetry.newEvent();
    record->put("b", "1");
    record->put("a", "2");
    // Putting "b" again replaces "1" with "3", so the event is sent with two pairs, not three.
    record->put("b", "3");
    telemetry.send("first", record);
    // Comes after the send, so the first event must not gain "c".
    record->put("c", "later");
    telemetry.send("second", telemetry.newEvent());
    // A null record is accepted and kept as an event without pairs.
    telemetry.send("third", nullptr);
    EXPECT_EQ(telemetry.sent(), (std::vector<SentEvent>{
                                    {"first", {{"a", "2"}, {"b", "3"}}},
                                    {"second", {}},
                                    {"third", {}},
                                }));
}

TEST(SimTelemetryService, IsFoundUnderItsTypeNameOnlyOnceRegistered) {
    QarnUnified::sim::SimServiceFactory framework;
    EXPECT_EQ(framework.getService(QarnUnified::TelemetryService::TypeName), nullptr);
    const auto telemetry = std::make_shared<SimTelemetryService>();
    framework.setService(QarnUnified::TelemetryService::TypeName, telemetry);
    EXPECT_EQ(framework.getService(QarnUnified::TelemetryService::TypeName), telemetry);
}

}  // namespace
