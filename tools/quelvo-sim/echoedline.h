#pragma once
// A command line as the transcript echoes it ("> LINE"): a password that the line carries
// is shown as one bullet a character, never in the clear. Passwords are what `type`
// types into a password edit of the screen, what `element type` types into a password
// edit of the hub window, the value after the user name in a `cmdline`
// "--userpass=USER:PASSWORD", and the password of `proxyAnswer ok USER PASSWORD`.

#include <functional>
#include <string>

// Whether an id, as a command gives it, names a password edit.
using PasswordEditTest = std::function<bool(const std::string& id)>;

// `isPasswordEdit` tells whether `type` names a password edit of the screen by its first
// argument, `isPasswordElement` whether `element type` names one of the hub window.
std::string EchoedLine(const std::string& line, const PasswordEditTest& isPasswordEdit,
                       const PasswordEditTest& isPasswordElement);
