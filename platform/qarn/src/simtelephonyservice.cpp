#include "qarn/simtelephonyservice.h"

#include "simtelephonynotifiers.h"

namespace QarnUnified::sim {

SimTelephonyService::SimTelephonyService() : m_notifiers(std::make_shared<SimTelephonyNotifiers>()) {}
SimTelephonyService::~SimTelephonyService() = default;

std::shared_ptr<TelephonyServiceNotifiers> SimTelephonyService::getNotifiers() { return m_notifiers; }

void SimTelephonyService::raiseVideoBackgroundError() { m_notifiers->videoBackgroundError().notify(); }

std::size_t SimTelephonyService::videoBackgroundErrorSubscriberCount() const {
    return m_notifiers->videoBackgroundError().connectedCount();
}

void SimTelephonyService::setConnectionStatus(int status) {
    m_connectionStatus = status;
    m_notifiers->connectionStatus().notify();
}

std::size_t SimTelephonyService::connectionStatusSubscriberCount() const {
    return m_notifiers->connectionStatus().connectedCount();
}

std::shared_ptr<TelephonyDevice> SimTelephonyService::getDevice(int number) {
    return number == 0 ? m_device : nullptr;
}

void SimTelephonyService::setDevicePresent(bool present) {
    if (present && !m_device) {
        m_device = std::make_shared<SimTelephonyDevice>();
    } else if (!present) {
        m_device.reset();
    }
    m_notifiers->device().notify();
}

void SimTelephonyService::setSoftphoneSecureMode(bool on) {
    if (m_device) {
        m_device->setSecureMode(on);
    }
}

std::size_t SimTelephonyService::deviceSubscriberCount() const {
    return m_notifiers->device().connectedCount();
}

std::size_t SimTelephonyService::securePhoneSubscriberCount() const {
    return m_device ? m_device->securePhone().connectedCount() : 0;
}

}  // namespace QarnUnified::sim
