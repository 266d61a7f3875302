#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qarn/proxysettings.h"
#include "simcallbackset.h"

namespace QarnUnified::sim {

// The system service's proxy settings; its journal is the service's. The last
// credentials given are kept, the password in a copy that is wiped when it is replaced
// or the settings go, and never written to the journal.
class SimProxySettings final : public ProxySettings {
public:
    explicit SimProxySettings(std::shared_ptr<SimCallJournal> calls);
    ~SimProxySettings() override;
    SimProxySettings(const SimProxySettings&) = delete;
    SimProxySettings& operator=(const SimProxySettings&) = delete;

    void addProxyCallback(std::shared_ptr<ProxyCallback> callback) override;
    void removeProxyCallback(std::shared_ptr<ProxyCallback> callback) override;
    void setProxyCredentials(std::string userName, std::string_view password) override;
    void onSystemProxySettingsChanged() override;

    std::vector<std::shared_ptr<ProxyCallback>> held() const { return m_callbacks.held(); }
    const std::optional<std::string>& userName() const { return m_userName; }
    bool passwordEquals(std::string_view password) const;

private:
    std::shared_ptr<SimCallJournal> m_calls;
    SimCallbackSet<ProxyCallback> m_callbacks;
    std::optional<std::string> m_userName;
    std::string m_password;
};

}  // namespace QarnUnified::sim
