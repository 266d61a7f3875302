#pragma once
// The client's local configuration file ("quelvoLocalConfig.xml") of a user who last signed
// in to the cloud service, whose service-discovery address the network check downloads
// before the sign-in.

#include <string>

std::string CloudLocalConfig(const std::string& discoveryAddress);
