#pragma once
// What the network check reads from the client's local configuration file
// "quelvoLocalConfig.xml": whether the user's last primary sign-in went to the Sondrel
// cloud service, and the service-discovery address to fetch then. Only the "userConfig"
// elements directly below the root count, each a "name" and a "value" attribute. A
// missing, refused or malformed file gives the defaults (not Sondrel, no address).

#include <string>
#include <string_view>

struct LocalConfig {
    bool lastSignInWasSondrel = false;
    std::string discoveryAddress;
};

// The file's path: the configuration directory, the separator and the file name; empty
// when the client has no configuration directory (which reads as a missing file).
std::string LocalConfigPath();
LocalConfig ReadLocalConfig(const std::string& path);
// The same reading of the file's text.
LocalConfig ReadLocalConfigText(std::string_view text);
