#pragma once
// The client's folders in the user's profile. Each is a narrow UTF-8 path that ends
// with a separator ("/"), so that a caller appends a name to it directly; the empty
// text when the client has none. A simulation control sets them.

#include <string>

namespace quelvoutils {

class FileUtils {
public:
    FileUtils() = delete;

    // The folder of the client's log files.
    static std::string getLogDirectory();
    // The client's folder of the user's local application data.
    static std::string getUserLocalAppDir();
    // The client's folder of the user's roaming application data.
    static std::string getUserRoamingDir();
    // The folder into which the client writes diagnostics.
    static std::string getDiagnosticsDirectory();
};

}  // namespace quelvoutils
