#pragma once
// The simulated client's command for the client's local configuration file: the
// "quelvoLocalConfig.xml" that the network check reads from the configuration
// directory. The client gets a private configuration directory of its own on first use,
// removed again when the client ends.

#include <cstddef>
#include <ostream>
#include <string>

class LocalConfigCommands {
public:
    LocalConfigCommands() = default;
    ~LocalConfigCommands();
    LocalConfigCommands(const LocalConfigCommands&) = delete;
    LocalConfigCommands& operator=(const LocalConfigCommands&) = delete;

    // `localconfig FILE`: copies the file (a regular file of at most MaxFileBytes) to the
    // configuration directory as "quelvoLocalConfig.xml". The network check reads it when
    // it is made, when the plug-in is initialised. Writes where it went to `out`; returns what is
    // wrong, or the empty text when it was done.
    std::string localConfig(const std::string& path, std::ostream& out);

    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;
    static constexpr const char* FileName = "quelvoLocalConfig.xml";

private:
    // Makes the private directory (readable by the current user only) and makes it the
    // client's configuration directory; false when it cannot be made.
    bool makeDirectory();

    std::string m_directory;
};
