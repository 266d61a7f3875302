#pragma once
// The user's account as the framework holds it: its sign-in state.

#include <cstdint>
#include <string>

namespace QarnUnified {

// The sign-in state that the framework reports; it reports other values too (signing
// in, signing out, signed out and the like).
enum SignInState : std::int32_t { SIGNED_IN = 3 };

class Account {
public:
    virtual ~Account();
    virtual SignInState getSignInState() const = 0;  // operation 3
    // The authenticator under which the framework keeps the user's stored credentials.
    virtual std::uint32_t getAuthenticatorId() const = 0;
};

// What the system service gives for an account key (its operation 42).
class AccountDetails {
public:
    virtual ~AccountDetails();
    // Operation 5: the account's text that the host runtime keeps.
    virtual std::string getAccountText() const = 0;
};

}  // namespace QarnUnified
