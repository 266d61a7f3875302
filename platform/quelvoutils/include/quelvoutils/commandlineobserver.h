#pragma once
// Receives the command lines relayed to the running client (see CommandLineHelper).
//
// The texts are the library's own plain copies, UTF-8, which it overwrites as soon as
// the call returns: an observer that keeps a command line, or the credentials in it,
// copies them into its own secure string before returning and keeps no reference.

#include <string>

namespace quelvoutils {

class CommandLineObserver {
public:
    // Operation 0: one command line, with the value of its "--userpass" argument as
    // CommandLineHelper::extractParameter gives it ("=" followed by the value, or empty
    // when the command line has none). Called on the UI thread.
    virtual void OnCommandLine(const std::string& commandLine, const std::string& userPassValue) = 0;

protected:
    ~CommandLineObserver() = default;
};

}  // namespace quelvoutils
