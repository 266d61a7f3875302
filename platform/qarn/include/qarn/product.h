#pragma once
// The product the framework runs: its sign-in state and its product mode.

#include <string>

#include "qarn/account.h"

namespace QarnUnified {

class Product {
public:
    virtual ~Product();
    virtual SignInState getSignInState() const = 0;  // operation 4
    // Operation 7: the product mode (for example "phone_mode"), as the framework spells
    // it; the empty text when it names none.
    virtual std::string getProductMode() const = 0;
};

}  // namespace QarnUnified
