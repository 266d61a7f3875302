#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "qarn/account.h"
#include "qarn/product.h"

namespace QarnUnified::sim {

// The system service's product and account: one sign-in state, which both report, the
// product mode, the account key and the account's authenticator. The state follows the
// life cycle's reports, which may come from another thread while the plug-in reads it.
class SimProduct final : public Product, public Account {
public:
    std::string getAccountKey() const override { return m_accountKey; }
    SignInState getSignInState() const override { return m_state; }
    std::uint32_t getAuthenticatorId() const override { return m_authenticatorId; }
    std::string getProductMode() const override { return m_mode; }

    void setSignInState(SignInState state) { m_state = state; }
    void setProductMode(std::string mode) { m_mode = std::move(mode); }
    void setAccountKey(std::string key) { m_accountKey = std::move(key); }
    void setAuthenticatorId(std::uint32_t id) { m_authenticatorId = id; }

private:
    std::atomic<SignInState> m_state{static_cast<SignInState>(0)};
    std::string m_mode;
    std::string m_accountKey;
    std::uint32_t m_authenticatorId = 0;
};

}  // namespace QarnUnified::sim
