/*
 * Declares a device that is also its own set of notifiers, so one object answers for the mode and
 * its changes.
 */
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

#include "qarn/telephonydevice.h"
#include "simchangenotifier.h"

namespace QarnUnified::sim {

// The softphone of the simulated telephony service: its secure mode, whose every change
// is notified.
class SimTelephonyDevice final : public TelephonyDevice,
                                 public TelephonyDeviceNotifiers,
                                 public std::enable_shared_from_this<SimTelephonyDevice> {
public:
    SimTelephonyDevice();

    // The device must be owned by a shared_ptr, or shared_from_this throws. The result shares that
    // ownership and keeps the device alive.
    std::shared_ptr<TelephonyDeviceNotifiers> getNotifiers() override;
    bool isSoftphoneSecureMode() const override { return m_secureMode; }
    std::shared_ptr<ChangeNotifier> getSecurePhoneNotifier() override;

    void setSecureMode(bool secure);
    std::size_t subscriberCount() const { return m_securePhone->connectedCount(); }

private:
    // Atomic, so one thread may read the mode while another sets it.
    std::atomic<bool> m_secureMode{false};
    std::shared_ptr<SimChangeNotifier> m_securePhone;
};

}  // namespace QarnUnified::sim
