#pragma once

#include <memory>

#include "qarn/telephonyservicenotifiers.h"
#include "simchangenotifier.h"

namespace QarnUnified::sim {

// The notifiers of the simulated telephony service.
class SimTelephonyNotifiers final : public TelephonyServiceNotifiers {
public:
    SimTelephonyNotifiers()
        : m_videoBackgroundError(
              std::make_shared<SimChangeNotifier>("TelephonyService.videoBackgroundError")) {}

    std::shared_ptr<ChangeNotifier> getVideoBackgroundErrorNotifier() override {
        return m_videoBackgroundError;
    }
    SimChangeNotifier& videoBackgroundError() { return *m_videoBackgroundError; }

private:
    std::shared_ptr<SimChangeNotifier> m_videoBackgroundError;
};

}  // namespace QarnUnified::sim
