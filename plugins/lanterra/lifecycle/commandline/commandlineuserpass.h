#pragma once
// Reads a "--userpass" value ("=" user ":" password; the password is everything after
// the first colon) into credentials. Empty when the value has no "=" at its start, no
// colon, or an empty user name or password. The clear text exists only in wiped buffers.

#include <memory>

#include "lifecycle/commandline/commandlinecredentials.h"
#include "secure/securestring.h"

std::shared_ptr<CommandLineCredentials> ParseUserPassValue(const qarn::SecureString& value);
