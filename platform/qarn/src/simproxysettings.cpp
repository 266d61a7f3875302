#include "simproxysettings.h"

namespace QarnUnified::sim {

SimProxySettings::SimProxySettings(std::shared_ptr<std::vector<std::string>> calls)
    : m_calls(calls), m_callbacks(std::move(calls), "ProxySettings") {}

void SimProxySettings::addProxyCallback(std::shared_ptr<ProxyCallback> callback) {
    m_callbacks.add("addProxyCallback", std::move(callback));
}

void SimProxySettings::removeProxyCallback(std::shared_ptr<ProxyCallback> callback) {
    m_callbacks.remove("removeProxyCallback", callback);
}

void SimProxySettings::onSystemProxySettingsChanged() {
    m_calls->push_back("ProxySettings.onSystemProxySettingsChanged()");
}

}  // namespace QarnUnified::sim
