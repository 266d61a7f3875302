#pragma once

#include <atomic>
#include <string>

#include "qarn/account.h"
#include "qarn/product.h"

namespace QarnUnified::sim {

// The system service's product and account: one sign-in state, which both report, the
// product mode and the account key. The state follows the life cycle's reports, which
// may come from another thread while the plug-in reads it.
class SimProduct final : public Product, public Account {
public:
    std::string getAccountKey() const override { return m_accountKey; }
    SignInState getSignInState() const override { return m_state; }
    std::string getProductMode() const override { return m_mode; }

    void setSignInState(SignInState state) { m_state = state; }
    void setProductMode(std::string mode) { m_mode = std::move(mode); }
    void setAccountKey(std::string key) { m_accountKey = std::move(key); }

private:
    std::atomic<SignInState> m_state{static_cast<SignInState>(0)};
    std::string m_mode;
    std::string m_accountKey;
};

}  // namespace QarnUnified::sim
