#include "qarn/simpresenceservice.h"

#include <algorithm>

namespace QarnUnified::sim {

namespace {

std::string CallbackName(const std::shared_ptr<ForcedLogoutCallback>& callback) {
    return callback ? callback->getName() : "null";
}

}  // namespace

SimPresenceService::SimPresenceService() = default;
SimPresenceService::~SimPresenceService() = default;

void SimPresenceService::setIsPresenceVisibleOnClient(bool visible) {
    m_calls.push_back(std::string("setIsPresenceVisibleOnClient(") + (visible ? "true" : "false") + ")");
}

// Adding an empty callback or one held already changes nothing but the journal.
void SimPresenceService::addForcedLogoutCallback(std::shared_ptr<ForcedLogoutCallback> callback) {
    m_calls.push_back("addForcedLogoutCallback(" + CallbackName(callback) + ")");
    if (callback && std::find(m_forcedLogoutCallbacks.begin(), m_forcedLogoutCallbacks.end(), callback) ==
                        m_forcedLogoutCallbacks.end()) {
        m_forcedLogoutCallbacks.push_back(std::move(callback));
    }
}

void SimPresenceService::removeForcedLogoutCallback(std::shared_ptr<ForcedLogoutCallback> callback) {
    m_calls.push_back("removeForcedLogoutCallback(" + CallbackName(callback) + ")");
    std::erase_if(m_forcedLogoutCallbacks,
                  [&callback](const auto& held) { return callback && held == callback; });
}

}  // namespace QarnUnified::sim
