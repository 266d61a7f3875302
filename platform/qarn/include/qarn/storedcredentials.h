#pragma once
// What the framework keeps of an authenticator's credentials for the next sign-in. The
// stored password itself never leaves the framework: a sign-in with it names only the
// user and the authenticator.

#include <cstdint>
#include <string>

namespace QarnUnified {

struct StoredCredentials {
    std::string userName;
    // The stored password has been verified by a sign-in: it can be used without being
    // typed again.
    bool verified = false;
    // The user name may be locked on the sign-in screen.
    bool userNameLockable = false;
    // The authenticator whose credentials these are, under which a changed password is
    // stored again.
    std::uint32_t authenticatorId = 0;
};

}  // namespace QarnUnified
