#pragma once
// A user name and a password taken from a command line; made only when both are there.

#include <string>

#include "secure/securestring.h"

struct CommandLineCredentials {
    std::wstring userName;
    qarn::SecureString password;
};
