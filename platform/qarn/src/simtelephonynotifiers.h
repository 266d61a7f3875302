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
          m_device(std::make_shared<SimChangeNotifier>("TelephonyService.device")),
          m_videoBackgroundError(
              std::make_shared<SimChangeNotifier>("TelephonyService.videoBackgroundError")) {}

    std::shared_ptr<ChangeNotifier> getConnectionStatusNotifier() override { return m_connectionStatus; }
    SimChangeNotifier& connectionStatus() { return *m_connectionStatus; }
    std::shared_ptr<ChangeNotifier> getDeviceNotifier() override { return m_device; }
    SimChangeNotifier& device() { return *m_device; }

    std::shared_ptr<ChangeNotifier> getVideoBackgroundErrorNotifier() override {
        return m_videoBackgroundError;
    }
    SimChangeNotifier& videoBackgroundError() { return *m_videoBackgroundError; }

private:
    std::shared_ptr<SimChangeNotifier> m_connectionStatus;
    std::shared_ptr<SimChangeNotifier> m_device;
    std::shared_ptr<SimChangeNotifier> m_videoBackgroundError;
};

// The simulated telephony device: the softphone's secure mode with its notifier.
class SimTelephonyDevice final : public TelephonyDevice,
                                 public TelephonyDeviceNotifiers,
                                 public std::enable_shared_from_this<SimTelephonyDevice> {
public:
    SimTelephonyDevice()
        : m_securePhone(std::make_shared<SimChangeNotifier>("TelephonyDevice.securePhone")) {}

    std::shared_ptr<TelephonyDeviceNotifiers> getNotifiers() override { return shared_from_this(); }
    bool isSoftphoneSecureMode() const override { return m_secureMode; }
    std::shared_ptr<ChangeNotifier> getSecurePhoneNotifier() override { return m_securePhone; }

    void setSecureMode(bool on) {
        m_secureMode = on;
        m_securePhone->notify();
    }
    SimChangeNotifier& securePhone() { return *m_securePhone; }

private:
    bool m_secureMode = false;
    std::shared_ptr<SimChangeNotifier> m_securePhone;
};

}  // namespace QarnUnified::sim
