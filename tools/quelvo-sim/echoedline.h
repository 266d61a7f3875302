#pragma once
// A command line as the transcript echoes it ("> LINE"): a password that the line carries
// is shown as one bullet a character, never in the clear. Passwords are what `type`
// types into a password edit, the value after the user name in a `cmdline`
// "--userpass=USER:PASSWORD", and the password of `proxyAnswer ok USER PASSWORD`.

#include <functional>
#include <string>

// `isPasswordEdit` tells whether `type` names a password edit by its first argument.
std::string EchoedLine(const std::string& line,
                       const std::function<bool(const std::string&)>& isPasswordEdit);
