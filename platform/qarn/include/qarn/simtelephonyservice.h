#pragma once
// The simulated telephony service: the video-background error notifier. Subscribers
// are called on the thread that raises the notification. Used by tests and the
// simulated client, never by the plug-in.

#include <cstddef>
#include <memory>

#include "qarn/telephonyservice.h"

namespace QarnUnified::sim {

class SimTelephonyDevice;
class SimTelephonyNotifiers;

class SimTelephonyService final : public TelephonyService {
public:
    SimTelephonyService();
    ~SimTelephonyService() override;

    std::shared_ptr<TelephonyServiceNotifiers> getNotifiers() override;
    int getConnectionStatus() override { return m_connectionStatus; }
    // Device 0 while the client has one (at the start: none).
    std::shared_ptr<TelephonyDevice> getDevice(int number) override;

    // --- Simulation controls ---------------------------------------------------------
    // The video background could not be kept up: notifies on the calling thread.
    void raiseVideoBackgroundError();
    std::size_t videoBackgroundErrorSubscriberCount() const;
    // The connection status changes (at the start: 0): notifies on the calling thread.
    void setConnectionStatus(int status);
    std::size_t connectionStatusSubscriberCount() const;
    // Gives the client its device, or takes it away; notifies the device notifier.
    void setDevicePresent(bool present);
    // The device's softphone enters or leaves secure mode: notifies the device's
    // secure-phone notifier. Nothing without a device.
    void setSoftphoneSecureMode(bool on);
    std::size_t deviceSubscriberCount() const;
    std::size_t securePhoneSubscriberCount() const;

private:
    std::shared_ptr<SimTelephonyNotifiers> m_notifiers;
    std::shared_ptr<SimTelephonyDevice> m_device;
    int m_connectionStatus = 0;
};

}  // namespace QarnUnified::sim
