#pragma once
// The simulated telephony service: the video-background error notifier. Subscribers
// are called on the thread that raises the notification. Used by tests and the
// simulated client, never by the plug-in.

#include <cstddef>
#include <memory>

#include "qarn/telephonyservice.h"

namespace QarnUnified::sim {

class SimTelephonyNotifiers;

class SimTelephonyService final : public TelephonyService {
public:
    SimTelephonyService();
    ~SimTelephonyService() override;

    std::shared_ptr<TelephonyServiceNotifiers> getNotifiers() override;

    // --- Simulation controls ---------------------------------------------------------
    // The video background could not be kept up: notifies on the calling thread.
    void raiseVideoBackgroundError();
    std::size_t videoBackgroundErrorSubscriberCount() const;

private:
    std::shared_ptr<SimTelephonyNotifiers> m_notifiers;
};

}  // namespace QarnUnified::sim
