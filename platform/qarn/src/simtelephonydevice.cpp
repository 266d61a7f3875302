/*
 * Keeps the secure mode and notifies its subscribers.
 */
#include "simtelephonydevice.h"

namespace QarnUnified::sim {

SimTelephonyDevice::SimTelephonyDevice()
    : m_securePhone(std::make_shared<SimChangeNotifier>("TelephonyDevice.securePhone")) {}

std::shared_ptr<TelephonyDeviceNotifiers> SimTelephonyDevice::getNotifiers() { return shared_from_this(); }

std::shared_ptr<ChangeNotifier> SimTelephonyDevice::getSecurePhoneNotifier() { return m_securePhone; }

void SimTelephonyDevice::setSecureMode(bool secure) {
    // exchange stores the new mode and gives the old one in a single step, so setting true twice
    // notifies once.
    if (m_secureMode.exchange(secure) == secure) {
        return;
    }
    m_securePhone->notify();
}

}  // namespace QarnUnified::sim
