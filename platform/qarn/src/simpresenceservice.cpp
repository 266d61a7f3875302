#include "qarn/simpresenceservice.h"

namespace QarnUnified::sim {

SimPresenceService::SimPresenceService() = default;
SimPresenceService::~SimPresenceService() = default;

void SimPresenceService::setIsPresenceVisibleOnClient(bool visible) {
    m_calls.push_back(std::string("setIsPresenceVisibleOnClient(") + (visible ? "true" : "false") + ")");
}

}  // namespace QarnUnified::sim
