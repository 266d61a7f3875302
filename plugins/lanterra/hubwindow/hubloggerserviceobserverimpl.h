#pragma once
// The hub window's observer of the logger service ("LoggerServiceObserver"): when the
// log level or the permission to change it changes, the hub menu's detailed-logging item
// is contributed again. The service tells it on any thread; the refresh is posted to the
// UI thread and holds the window weakly.

#include <memory>

#include "qarn/unifiedobserver.h"

class CHubWindow;

class HubLoggerServiceObserverImpl final : public QarnUnified::LoggerServiceObserver {
public:
    explicit HubLoggerServiceObserverImpl(std::weak_ptr<CHubWindow> window);

    void OnLogLevelChanged() override;
    void OnLogLevelCapabilityChanged() override;

private:
    void RefreshDetailedLoggingItem();

    std::weak_ptr<CHubWindow> m_window;
};
