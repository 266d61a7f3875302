#pragma once
// The product the framework runs: its account key, its sign-in state and its product
// mode.

#include <string>

#include "qarn/account.h"

namespace QarnUnified {

class Product {
public:
    virtual ~Product();
    // Operation 3: the key under which the system service gives the account's details
    // (its operation 42).
    virtual std::string getAccountKey() const = 0;
    virtual SignInState getSignInState() const = 0;  // operation 4
    // Operation 7: the product mode (for example "phone_mode"), as the framework spells
    // it; the empty text when it names none.
    virtual std::string getProductMode() const = 0;
};

}  // namespace QarnUnified
