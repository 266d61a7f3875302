#pragma once
// The user's account as the framework holds it: its sign-in state.

#include <cstdint>

namespace QarnUnified {

// The sign-in state that the framework reports; it reports other values too (signing
// in, signing out, signed out and the like).
enum SignInState : std::int32_t { SIGNED_IN = 3 };

class Account {
public:
    virtual ~Account();
    virtual SignInState getSignInState() const = 0;  // operation 3
};

}  // namespace QarnUnified
