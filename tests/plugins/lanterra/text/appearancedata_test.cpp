/*
 * Checks that the appearance choice goes out as two separate telemetry events, the model before
 * the theme, and that nothing is sent when telemetry cannot take it. The normal case compares the
 * complete list kept by the simulated service, so a wrong name, key, order or extra event fails.
 * The other two cases remove first the service and then only its event records.
 */
#include "text/appearancedata.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/servicelookup.h"
#include "qarn/sim.h"

namespace {

using QarnUnified::sim::SimTelemetryService;
using SentEvent = SimTelemetryService::SentEvent;

TEST(AppearanceData, SendsTheModelThenTheTheme) {
    const struct {
        const char* uxModel;
        // An empty theme is still reported: "Classic" with "" must give two events, the second
        // with an empty value.
        const char* colorTheme;
    } cases[] = {{"Modern", "Dark"}, {"Classic", ""}};
    for (const auto& c : cases) {
        const auto telemetry = std::make_shared<SimTelemetryService>();
        AppearanceData(c.uxModel, c.colorTheme).send(telemetry);
        EXPECT_EQ(telemetry->sent(),
                  (std::vector<SentEvent>{
                      {"appearance_event_selected_uxmodel", {{"appearance_key_uxmodel", c.uxModel}}},
                      {"appearance_event_selected_colortheme", {{"appearance_key_colortheme", c.colorTheme}}},
                  }));
    }
}

TEST(AppearanceData, WithoutTelemetryServiceSendsNothing) {
    QarnUnified::sim::SimServiceFactory framework;  // no telemetry service registered
    EXPECT_NO_FATAL_FAILURE(AppearanceData("Modern", "Default").send(GetTelemetryService(&framework)));
}

// A telemetry service that hands out no records.
class RecordlessTelemetryService final : public QarnUnified::TelemetryService {
public:
    void send(const std::string& eventName, const std::shared_ptr<QarnUnified::TelemetryEvent>&) override {
        // Only the name is kept, which is enough to reveal a send that went ahead with a null
        // record.
        sent.push_back(eventName);
    }
    std::shared_ptr<QarnUnified::TelemetryEvent> newEvent() override { return nullptr; }

    std::vector<std::string> sent;
};

TEST(AppearanceData, SkipsAnEventWhoseRecordIsMissing) {
    const auto telemetry = std::make_shared<RecordlessTelemetryService>();
    AppearanceData("Modern", "Dark").send(telemetry);
    EXPECT_TRUE(telemetry->sent.empty());
}

}  // namespace
