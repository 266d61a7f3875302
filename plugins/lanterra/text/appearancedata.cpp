/*
 * Reports the two appearance values to telemetry as two separate events, each with a single key
 * and value. The strings are taken at construction and only read afterwards, so sending again
 * repeats the same events.
 */
#include "text/appearancedata.h"

#include <utility>

namespace {

void SendEvent(QarnUnified::TelemetryService& service, const std::string& eventName, const std::string& key,
               const std::string& value) {
    const auto event = service.newEvent();
    // Without an event object this value is dropped, but the caller still goes on to its next one.
    if (!event) {
        return;
    }
    event->put(key, value);
    service.send(eventName, event);
}

}  // namespace

AppearanceData::AppearanceData(std::string uxModel, std::string colorTheme)
    : m_uxModel(std::move(uxModel)), m_colorTheme(std::move(colorTheme)) {}

AppearanceData::~AppearanceData() = default;

void AppearanceData::send(const std::shared_ptr<QarnUnified::TelemetryService>& telemetryService) const {
    if (!telemetryService) {
        return;
    }
    SendEvent(*telemetryService, "appearance_event_selected_uxmodel", "appearance_key_uxmodel", m_uxModel);
    SendEvent(*telemetryService, "appearance_event_selected_colortheme", "appearance_key_colortheme",
              m_colorTheme);
}
