#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qarn/proxysettings.h"
#include "simcallbackset.h"

namespace QarnUnified::sim {

// The system service's proxy settings; its journal is the service's.
class SimProxySettings final : public ProxySettings {
public:
    explicit SimProxySettings(std::shared_ptr<std::vector<std::string>> calls);

    void addProxyCallback(std::shared_ptr<ProxyCallback> callback) override;
    void removeProxyCallback(std::shared_ptr<ProxyCallback> callback) override;
    void onSystemProxySettingsChanged() override;

    const std::vector<std::shared_ptr<ProxyCallback>>& held() const { return m_callbacks.held(); }

private:
    std::shared_ptr<std::vector<std::string>> m_calls;
    SimCallbackSet<ProxyCallback> m_callbacks;
};

}  // namespace QarnUnified::sim
