#pragma once
// The credentials the user-name-and-password screen works from, made afresh each time
// they are needed.

#include <string>

#include "secure/securestring.h"

class ISimpleCredentials {
public:
    // Where they come from.
    static constexpr int NoRecord = 0;
    static constexpr int CommandLine = 1;
    static constexpr int Stored = 2;

    virtual ~ISimpleCredentials() = default;
    virtual std::string GetUserName() const = 0;         // 0
    virtual qarn::SecureString GetPassword() const = 0;  // 1
    virtual bool IsStored() const = 0;                   // 2
    // The password is known to be good: the screen need not ask for it again.
    virtual bool IsVerified() const = 0;       // 3
    virtual bool CanLockUsername() const = 0;  // 4
    virtual int GetSource() const = 0;         // 5
};
