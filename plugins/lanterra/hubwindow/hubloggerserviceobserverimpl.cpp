/*
 * Funnels both logger notifications into one refresh, which reads neither the level nor the
 * capability itself but leaves that to AddEnableDetailedLogging, run on the window if it still
 * exists.
 */
#include "hubwindow/hubloggerserviceobserverimpl.h"

#include "common/uithreaddispatch.h"
#include "hubwindow/hubwindow.h"

HubLoggerServiceObserverImpl::HubLoggerServiceObserverImpl(std::weak_ptr<CHubWindow> window)
    : m_window(std::move(window)) {}

void HubLoggerServiceObserverImpl::OnLogLevelChanged() { RefreshDetailedLoggingItem(); }

void HubLoggerServiceObserverImpl::OnLogLevelCapabilityChanged() { RefreshDetailedLoggingItem(); }

void HubLoggerServiceObserverImpl::RefreshDetailedLoggingItem() {
    DispatchToUiThread(m_window, [](CHubWindow& window) { window.AddEnableDetailedLogging(); });
}
