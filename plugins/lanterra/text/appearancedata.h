#pragma once
// The appearance that the user interface was set up with, as reported to telemetry:
// the user-interface model ("Modern" or "Classic") and the colour theme's name.

#include <memory>
#include <string>

#include "qarn/telemetryservice.h"

class AppearanceData {
public:
    AppearanceData(std::string uxModel, std::string colorTheme);
    virtual ~AppearanceData();

    // Sends one event for the model and one for the theme; nothing without a service.
    void send(const std::shared_ptr<QarnUnified::TelemetryService>& telemetryService) const;

private:
    std::string m_uxModel;
    std::string m_colorTheme;
};
