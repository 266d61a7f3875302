/*
 * Simulates the telephony service with one softphone, a connection status and a list of problem
 * report observers. The report, raise and set methods change the state and then notify through
 * m_notifiers, and the count methods show who is subscribed. Only the observer list is guarded by
 * m_observersMutex.
 */
#include "qarn/simtelephonyservice.h"

#include <algorithm>

#include "simtelephonydevice.h"
#include "simtelephonynotifiers.h"

namespace QarnUnified::sim {

SimTelephonyService::SimTelephonyService()
    : m_notifiers(std::make_shared<SimTelephonyNotifiers>()),
      m_device(std::make_shared<SimTelephonyDevice>()) {}

SimTelephonyService::~SimTelephonyService() = default;

std::shared_ptr<TelephonyServiceNotifiers> SimTelephonyService::getNotifiers() { return m_notifiers; }

TelephonyService::ConnectionStatus SimTelephonyService::getConnectionStatus() const { return m_status; }

// The single device has index 0; the result is also null for index 0 while the device is absent.
std::shared_ptr<TelephonyDevice> SimTelephonyService::getDevice(int index) {
    if (index != 0) {
        return nullptr;
    }
    return m_device;
}

void SimTelephonyService::setVideoBackgroundMode(VideoBackgroundMode mode) {
    m_calls.record("setVideoBackgroundMode(" + std::to_string(mode) + ")");
}

namespace {

std::string ObserverName(const std::shared_ptr<TelephonyPRTObserver>& observer) {
    return observer ? observer->getName() : "null";
}

}  // namespace

// The call is recorded even when the observer is null or already registered, but neither is added
// to the list, so each observer hears a request once.
void SimTelephonyService::RegisterTelephonyPRTObserver(std::shared_ptr<TelephonyPRTObserver> observer) {
    m_calls.record("RegisterTelephonyPRTObserver(" + ObserverName(observer) + ")");
    const std::lock_guard lock(m_observersMutex);
    if (observer &&
        std::find(m_prtObservers.begin(), m_prtObservers.end(), observer) == m_prtObservers.end()) {
        m_prtObservers.push_back(std::move(observer));
    }
}

void SimTelephonyService::UnregisterTelephonyPRTObserver(std::shared_ptr<TelephonyPRTObserver> observer) {
    m_calls.record("UnregisterTelephonyPRTObserver(" + ObserverName(observer) + ")");
    const std::lock_guard lock(m_observersMutex);
    std::erase_if(m_prtObservers, [&observer](const auto& held) { return observer && held == observer; });
}

// A copy: an observer may be unregistered while the others hear the request.
std::size_t SimTelephonyService::prtObserverCount() const {
    const std::lock_guard lock(m_observersMutex);
    return m_prtObservers.size();
}

std::size_t SimTelephonyService::requestProblemReport() {
    std::vector<std::shared_ptr<TelephonyPRTObserver>> held;
    {
        // The lock covers only the copying. The observers are called without it, so onPRTStart may
        // register or unregister observers without waiting on a lock its own caller holds.
        const std::lock_guard lock(m_observersMutex);
        held = m_prtObservers;
    }
    for (const std::shared_ptr<TelephonyPRTObserver>& observer : held) {
        observer->onPRTStart();
    }
    return held.size();
}

void SimTelephonyService::reportConnectionStatus(ConnectionStatus status) {
    // The status is stored first, so a subscriber that asks for it when notified reads the new
    // one. Reporting the same status again notifies again.
    m_status = status;
    m_notifiers->connectionStatus().notify();
}

void SimTelephonyService::setDevicePresent(bool present) {
    // Asking for the present state changes nothing, so the existing device and its subscribers
    // stay.
    if ((m_device != nullptr) == present) {
        return;
    }
    // A returning device is a new object with secure mode off and a notifier of its own:
    // subscriptions to the old device do not carry over. The swap precedes the notification, so
    // getDevice(0) already gives the new state.
    m_device = present ? std::make_shared<SimTelephonyDevice>() : nullptr;
    m_notifiers->deviceChange().notify();
}

void SimTelephonyService::setSoftphoneSecureMode(bool secure) {
    // Without a device the mode is dropped, not kept for a later device.
    if (m_device) {
        m_device->setSecureMode(secure);
    }
}

void SimTelephonyService::raiseVideoBackgroundError() { m_notifiers->videoBackgroundError().notify(); }

std::size_t SimTelephonyService::connectionStatusSubscriberCount() const {
    return m_notifiers->connectionStatus().connectedCount();
}

std::size_t SimTelephonyService::deviceChangeSubscriberCount() const {
    return m_notifiers->deviceChange().connectedCount();
}

std::size_t SimTelephonyService::securePhoneSubscriberCount() const {
    return m_device ? m_device->subscriberCount() : 0;
}

std::size_t SimTelephonyService::videoBackgroundErrorSubscriberCount() const {
    return m_notifiers->videoBackgroundError().connectedCount();
}

}  // namespace QarnUnified::sim
