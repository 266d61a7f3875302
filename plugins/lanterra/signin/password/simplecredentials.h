/*
 * Keeps a user name, a password and the facts about where they came from, all set by the
 * constructor and read through getters, with no method that changes them later. The factories pick
 * the combination.
 */
#pragma once
// One set of the screen's credentials: from the framework's stored record (whose
// password the framework keeps to itself), from none, or from the command line.

#include <memory>
#include <string>

#include "qarn/storedcredentials.h"
#include "secure/securestring.h"
#include "signin/password/isimplecredentials.h"

class SimpleCredentials final : public ISimpleCredentials {
public:
    // Password and name are taken by value and moved into the members, so the caller's own copies
    // stay as they were.
    SimpleCredentials(qarn::SecureString password, std::string userName, bool verified, bool stored,
                      bool userNameLockable, int source);

    static std::shared_ptr<SimpleCredentials> FromStored(const QarnUnified::StoredCredentials& stored);
    static std::shared_ptr<SimpleCredentials> FromNothing();
    static std::shared_ptr<SimpleCredentials> FromCommandLine(const std::string& userName,
                                                              const qarn::SecureString& password);

    std::string GetUserName() const override { return m_userName; }
    // Returns a copy, which is empty for credentials made by FromStored or FromNothing.
    qarn::SecureString GetPassword() const override { return m_password; }
    bool IsStored() const override { return m_stored; }
    bool IsVerified() const override { return m_verified; }
    bool CanLockUsername() const override { return m_userNameLockable; }
    int GetSource() const override { return m_source; }

private:
    qarn::SecureString m_password;
    std::string m_userName;
    bool m_verified;
    bool m_stored;
    bool m_userNameLockable;
    int m_source;
};
