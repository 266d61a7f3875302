#pragma once
// Fetches the client's configuration from the server.

namespace QarnUnified {

class ConfigurationFetcher {
public:
    virtual ~ConfigurationFetcher();
    // Operation 5: fetches the configuration again; the values that change notify their
    // subscribers when the answer comes.
    virtual void fetchConfiguration() = 0;
};

}  // namespace QarnUnified
