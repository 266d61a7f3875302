#pragma once
// File helpers of the core utility library. Paths are narrow UTF-8 texts.

#include <string>

namespace PlekCoreUtils::FileUtils {

// The separator between the parts of a path.
inline constexpr char FileSeparator[] = "/";

// The client's bootstrap directory, which holds the bootstrap property file. Empty
// when the client has none.
std::string getBootstrapDirectory();

// The path of the client's bootstrap property file in the bootstrap directory, or the
// empty text when there is no bootstrap directory (which reads as a missing file).
std::string getBootstrapFilePath();

// The client's configuration directory, to which callers append FileSeparator and a
// file name. Empty when the client has none.
std::string getConfigDirectory();

// True when `path` names an existing regular file (symbolic links followed). False for
// an empty path, directories, devices and pipes, and when the path cannot be examined.
bool fileExists(const std::string& path);

}  // namespace PlekCoreUtils::FileUtils
