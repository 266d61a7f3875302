/*
 * Groups the three notifiers of the telephony service, made once and kept for the life of the
 * group. Subscribers reach them through the shared pointers of the interface, while the service
 * uses the plain references to notify and to count subscribers.
 */
#pragma once

#include <memory>

#include "qarn/telephonyservicenotifiers.h"
#include "simchangenotifier.h"

namespace QarnUnified::sim {

// The notifiers of the simulated telephony service.
class SimTelephonyNotifiers final : public TelephonyServiceNotifiers {
public:
    SimTelephonyNotifiers()
        : m_connectionStatus(std::make_shared<SimChangeNotifier>("TelephonyService.connectionStatus")),
          m_deviceChange(std::make_shared<SimChangeNotifier>("TelephonyService.deviceChange")),
          m_videoBackgroundError(
              std::make_shared<SimChangeNotifier>("TelephonyService.videoBackgroundError")) {}

    std::shared_ptr<ChangeNotifier> getConnectionStatusNotifier() override { return m_connectionStatus; }
    std::shared_ptr<ChangeNotifier> getDeviceChangeNotifier() override { return m_deviceChange; }
    std::shared_ptr<ChangeNotifier> getVideoBackgroundErrorNotifier() override {
        return m_videoBackgroundError;
    }
    // Refers to the same object that getConnectionStatusNotifier shares, so a notify here reaches
    // those subscribers. The reference does not keep the notifier alive.
    SimChangeNotifier& connectionStatus() { return *m_connectionStatus; }
    SimChangeNotifier& deviceChange() { return *m_deviceChange; }
    SimChangeNotifier& videoBackgroundError() { return *m_videoBackgroundError; }

private:
    std::shared_ptr<SimChangeNotifier> m_connectionStatus;
    std::shared_ptr<SimChangeNotifier> m_deviceChange;
    std::shared_ptr<SimChangeNotifier> m_videoBackgroundError;
};

}  // namespace QarnUnified::sim
