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

}  // namespace QarnUnified::sim
