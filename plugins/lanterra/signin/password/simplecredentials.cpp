/*
 * Builds credentials for three origins through one constructor; the factories differ in the flags
 * and the source they set.
 */
#include "signin/password/simplecredentials.h"

#include <utility>

SimpleCredentials::SimpleCredentials(qarn::SecureString password, std::string userName, bool verified,
                                     bool stored, bool userNameLockable, int source)
    : m_password(std::move(password)),
      m_userName(std::move(userName)),
      m_verified(verified),
      m_stored(stored),
      m_userNameLockable(userNameLockable),
      m_source(source) {}

// Verified and lockable are copied from the record, while the password is left empty and stored is
// set.
std::shared_ptr<SimpleCredentials> SimpleCredentials::FromStored(
    const QarnUnified::StoredCredentials& stored) {
    return std::make_shared<SimpleCredentials>(qarn::SecureString(), stored.userName, stored.verified, true,
                                               stored.userNameLockable, Stored);
}

std::shared_ptr<SimpleCredentials> SimpleCredentials::FromNothing() {
    return std::make_shared<SimpleCredentials>(qarn::SecureString(), std::string(), false, false, false,
                                               NoRecord);
}

// The name and password given are taken as verified and the name as lockable, but not as stored,
// so IsStored answers false here.
std::shared_ptr<SimpleCredentials> SimpleCredentials::FromCommandLine(const std::string& userName,
                                                                      const qarn::SecureString& password) {
    return std::make_shared<SimpleCredentials>(password, userName, true, false, true, CommandLine);
}
