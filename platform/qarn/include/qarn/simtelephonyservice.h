#pragma once
// The simulated telephony service: the connection status with its reports, the
// softphone device with its secure mode, the user's video background and the
// video-background error and the problem-report observers. Subscribers are called on the
// thread that raises the notification; registrations, reports and the record lock as the
// framework's own do. Used by tests and the simulated client, never by the plug-in.

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "qarn/simcalljournal.h"
#include "qarn/telephonyservice.h"

namespace QarnUnified::sim {

class SimTelephonyDevice;
class SimTelephonyNotifiers;

class SimTelephonyService final : public TelephonyService {
public:
    SimTelephonyService();
    ~SimTelephonyService() override;

    std::shared_ptr<TelephonyServiceNotifiers> getNotifiers() override;
    ConnectionStatus getConnectionStatus() const override;
    // The softphone for index 0 while it is there; an empty reference otherwise.
    std::shared_ptr<TelephonyDevice> getDevice(int index) override;
    // Records the call.
    void setVideoBackgroundMode(VideoBackgroundMode mode) override;
    // Record the call, e.g. "RegisterTelephonyPRTObserver(TelephonyPRTObserver)".
    void RegisterTelephonyPRTObserver(std::shared_ptr<TelephonyPRTObserver> observer) override;
    void UnregisterTelephonyPRTObserver(std::shared_ptr<TelephonyPRTObserver> observer) override;

    // --- Simulation controls ---------------------------------------------------------
    // The service reports its connection status (0 at the start): the status is kept
    // and the connection-status subscribers are notified on the calling thread, also
    // when it is the status reported before (the framework reports each connection
    // event).
    void reportConnectionStatus(ConnectionStatus status);
    // Whether the softphone device is there (at the start: yes, not in secure mode).
    // Each change notifies the device-change subscribers; a device that comes back is a
    // new one, and what was subscribed on the old one goes with it.
    void setDevicePresent(bool present);
    // The softphone enters or leaves its secure mode: notifies the device's secure-phone
    // subscribers when it changes. Nothing without a device.
    void setSoftphoneSecureMode(bool secure);
    // The video background could not be kept up: notifies on the calling thread.
    void raiseVideoBackgroundError();

    // An administrator asks for a problem report: every problem-report observer held now
    // hears onPRTStart, in registration order, on the calling thread. Returns how many
    // heard it.
    std::size_t requestProblemReport();
    std::size_t prtObserverCount() const;

    std::size_t connectionStatusSubscriberCount() const;
    std::size_t deviceChangeSubscriberCount() const;
    // The subscriptions to the present device's secure-phone notifier (0 without one).
    std::size_t securePhoneSubscriberCount() const;
    std::size_t videoBackgroundErrorSubscriberCount() const;
    // The plug-in's calls that change something, e.g. "setVideoBackgroundMode(10)".
    std::vector<std::string> calls() const { return m_calls.lines(); }
    // How many calls went to keep the last 10,000.
    std::size_t droppedCalls() const { return m_calls.dropped(); }
    // Forgets the calls recorded so far.
    void clearCalls() { m_calls.clear(); }

private:
    std::shared_ptr<SimTelephonyNotifiers> m_notifiers;
    std::shared_ptr<SimTelephonyDevice> m_device;
    std::atomic<ConnectionStatus> m_status{static_cast<ConnectionStatus>(0)};
    SimCallJournal m_calls;
    mutable std::mutex m_observersMutex;
    std::vector<std::shared_ptr<TelephonyPRTObserver>> m_prtObservers;
};

}  // namespace QarnUnified::sim
