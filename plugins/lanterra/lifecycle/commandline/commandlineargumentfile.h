#pragma once
// Reads the "--userpass" value out of an argument file: each non-empty line is read as
// a command line, and the last line that has the argument wins. Only a regular file of
// at most MaxArgumentFileSize bytes is read; a device, a pipe, a directory or a larger
// file is refused without being read, with a reason that names no content. Every plain
// copy of the file and of its lines is wiped after use.

#include <cstddef>
#include <string>
#include <string_view>

#include "secure/securestring.h"

inline constexpr std::size_t MaxArgumentFileSize = 64 * 1024;

struct ArgumentFileRead {
    // The file was read; userPass then holds the last "--userpass" value (empty when no
    // line had one).
    bool read = false;
    qarn::SecureString userPass;
    // Why the file was not read.
    std::string refusal;
};

ArgumentFileRead ReadArgumentFile(const std::string& path);

// The last "--userpass" value of the file's text, each non-empty line read as a command
// line (a carriage return before the line feed dropped); empty when no line has one.
qarn::SecureString UserPassOfArgumentLines(std::string_view text);
