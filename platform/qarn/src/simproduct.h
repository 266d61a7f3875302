#pragma once

#include <string>

#include "qarn/account.h"
#include "qarn/product.h"

namespace QarnUnified::sim {

// The system service's product and account: one sign-in state, which both report, and
// the product mode.
class SimProduct final : public Product, public Account {
public:
    SignInState getSignInState() const override { return m_state; }
    std::string getProductMode() const override { return m_mode; }

    void setSignInState(SignInState state) { m_state = state; }
    void setProductMode(std::string mode) { m_mode = std::move(mode); }

private:
    SignInState m_state = static_cast<SignInState>(0);
    std::string m_mode;
};

}  // namespace QarnUnified::sim
