#pragma once
// Reads a "--userpass" value ("=" user ":" password; the password is everything after
// the first colon) into credentials. None when the value has no "=" at its start, no
// colon, or an empty user name or password; none either, with the reason, when the user
// name or the password holds a zero byte (which would cut it short wherever it is used
// as a C text) or is not valid UTF-8 (the user name would change on its way to wide
// text). The clear text exists only in wiped buffers.

#include <memory>
#include <string>

#include "lifecycle/commandline/commandlinecredentials.h"
#include "secure/securestring.h"

struct UserPassRead {
    std::shared_ptr<CommandLineCredentials> credentials;
    // Why a value of the right form gives no credentials ("the password holds a zero
    // byte"); empty otherwise. It names no part of the value.
    std::wstring refusal;
};

UserPassRead ParseUserPassValue(const qarn::SecureString& value);
